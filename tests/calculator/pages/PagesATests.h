#pragma once

// Each page's test class runs from here; the return value counts its failures.
int RunAntennaErpPageTest(int argc, char** argv);
int RunAttenuatorsPageTest(int argc, char** argv);
int RunCoilWindingPageTest(int argc, char** argv);
int RunHfFiltersPageTest(int argc, char** argv);
int RunHfTrapsPageTest(int argc, char** argv);
int RunResonancePageTest(int argc, char** argv);
int RunRadioHorizonPageTest(int argc, char** argv);
int RunSatellitesPageTest(int argc, char** argv);
int RunPagesASharedTest(int argc, char** argv);
