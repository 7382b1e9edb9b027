// The model half of the program's start-up, and the list of data files that are missing or short.
#pragma once

#include <string>
#include <vector>

namespace zarvel {

struct Model;
class MessageBox;

struct StartupFolders {
    std::string programFolder;     // profile tables, grade file and shipped defaults
    std::string userDefaultsFile;  // the user's own copy of the defaults file
};

// The model half of the program's start-up: fixed values, the user's defaults, the partial factors
// and the language of the annex, a new project, the steel start state, the steel grades and the
// profile tables. Missing or incomplete data files are named in one warning; the sections of a
// missing table are then refused when chosen, never computed from zeros.
void StartupModel(Model& model, const StartupFolders& folders, MessageBox& messages);

// The data files of the program folder that are missing or shorter than they must be.
std::vector<std::string> IncompleteDataFiles(const Model& model);

} // namespace zarvel
