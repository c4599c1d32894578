// Where picture files go: the current directory, or the folder an installed
// program keeps its pictures in. Names are DD_MM_NN with the first counter
// NN from 01 to 99 that neither a .PCX nor a .png picture has taken.
#pragma once
#include <string>

namespace pc {

// An empty folder is the current directory.
void set_picture_folder(const std::string& folder);
const std::string& picture_folder();

// name in the picture folder, which is made when missing; empty when it
// cannot be made.
std::string picture_path(const std::string& name);

// The first free name from name on (12 characters, the counter in
// characters 7 and 8): free when the folder holds no picture of its stem,
// whatever the case and the extension. Empty when all 99 are taken.
std::string first_free_picture(std::string name);

}  // namespace pc
