#pragma once
// Saved games: a flat file of 62-byte records in the shape of a unit record. Records 1..91 carry
// the game state at fixed byte positions, the rest are the units (a two-cell ship followed by
// its rear record). The map, the scenario and the zones are not saved: a load reads them again
// and lays the saved owners, markers and units over them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game_state.h"

namespace hv {

constexpr std::size_t SaveRecordSize = 62;
constexpr int SaveHeaderRecords = 91;

// GameFolder + "\SAVE".
std::filesystem::path SaveFolder();
// The save dialog's suggestion: campaign prefix + scenario name + " T" + TurnNumber.
std::string SuggestedSaveName();
// The file a chosen name is written to: the file name in lower case with ".sav" appended,
// in the chosen folder (the SAVE folder when the name has none).
std::filesystem::path SaveFilePathFor(const std::string& chosen);
// The value saved in place of a unit's Under (a marker under it keeps the marker's symbol out
// of the file), or 65000 for Under unchanged.
std::uint16_t SavedUnderValue(TUnitId id);

// The whole save file of the game in play.
std::vector<std::uint8_t> BuildSaveImage();
// Writes it to path through a temporary file in the same folder, renamed over the old file only
// when complete. IoError when it cannot be written; the old file is then untouched.
void WriteSaveFile(const std::filesystem::path& path);
// Reads and checks the whole file first; only a sound file is laid over the game. IoError naming
// the file otherwise, with the game left as it was.
void ReadSaveFile(const std::filesystem::path& path);

// Puts back the hull marks of the diagonal two-cell ships after a load (the battle window's first
// paint of a loaded game does it).
void RestoreHullMarks();

// The turn notice's SAVE GAME: the dialog, then the file. The caller lowers TurnNumber by one
// around the call.
void SaveGame();
// The main menu's LOAD GAME: the dialog, then the file; false when the dialog was cancelled.
bool LoadGame();

}  // namespace hv
