#pragma once
// Gives the test process its own settings folder: XDG_CONFIG_HOME (and XDG_DATA_HOME, where the
// toolkit lists recent files) points at a fresh temporary folder that is removed when the process
// ends, and the toolkit's own settings stay in memory. Under GoogleTest each test then gets a fresh
// folder of its own inside it (ConfigFolderPerTest.h).
#include <string>

void UseFreshConfigFolder();
// The folder XDG_CONFIG_HOME points at: the running test's, else the process's.
const std::string& ConfigFolder();
// XDG_CONFIG_HOME and ConfigFolder() point at a fresh folder inside the process's, then back.
void EnterFreshTestConfigFolder();
void LeaveTestConfigFolder();
