#pragma once

namespace Lumenfall {

// Reads every record of the save once, so that one that cannot be read stops the start before the main view, with
// the record and the file named, rather than some time later when it is first needed. Throws SaveError; the save is
// then never written again.
void ReadEverySavedRecord();

}  // namespace Lumenfall
