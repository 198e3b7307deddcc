#pragma once

// Each page's test class runs from here; the return value counts its failures.
int RunOpAmpsPageTest(int argc, char** argv);
int RunTimersPageTest(int argc, char** argv);
int RunZenerDiodesPageTest(int argc, char** argv);
int RunAudioFiltersPageTest(int argc, char** argv);
int RunConversionsPageTest(int argc, char** argv);
int RunDecibelsPageTest(int argc, char** argv);
int RunPagesBSharedTest(int argc, char** argv);
