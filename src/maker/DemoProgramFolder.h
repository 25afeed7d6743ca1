#pragma once
// The one entry of the maker's folder writer for the demo season: the run that fills a program
// folder with the files the season gives it (DemoProgramFolderRun), and, each concern in its own
// header, how a path is shown, which folder is a program folder, how its folders are made, and the
// waiting names the maker's new files are written under before they take their own, and the names
// of the league's set.
#include "maker/DemoFoldersMade.h"
#include "maker/DemoProgramFolderPolicy.h"
#include "maker/DemoStandingText.h"
#include "maker/DemoWaitingFiles.h"
#include "maker/DemoProgramFolderRun.h"
#include "maker/ProgramFolderNames.h"
