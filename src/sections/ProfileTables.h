// Readers of the 17 binary profile-table files in the program folder.
#pragma once

#include "model/SectionTables.h"

#include <filesystem>

namespace zarvel {

// Readers of the 17 profile table files in the program folder. Each reads its file, headerless
// little-endian 32-bit reals row after row, into its table, up to the table's rows read; cells the
// file does not supply in full stay 0. A missing or unreadable file leaves its table all 0; the
// other tables are still read. Nothing is reported: a table with zero rows simply has
// ValidRowCount() == 0 and offers no section.
void ReadHeaTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadHebTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadHemTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadIpeTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadUpeTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadShsTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadRhsTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadCfshsTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadCfrhsTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadInpTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadUnpTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadUbTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadUbpTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadUcTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadJoistTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadChTable(SectionTables& tables, const std::filesystem::path& folder);
void ReadPfcTable(SectionTables& tables, const std::filesystem::path& folder);

// Reads all 17 tables from the folder, in the order hea, heb, hem, ipe, upe, shs, rhs, cfshs, cfrhs,
// inp, unp, ub, ubp, uc, j, ch, pfc.
void ReadAllProfileTables(SectionTables& tables, const std::filesystem::path& folder);

// The file names of the tables, as shipped in the program folder.
inline constexpr const char* HeaFileName = "hea.dat";
inline constexpr const char* HebFileName = "heb.dat";
inline constexpr const char* HemFileName = "hem.dat";
inline constexpr const char* IpeFileName = "ipe.dat";
inline constexpr const char* UpeFileName = "upe.dat";
inline constexpr const char* ShsFileName = "shs.dat";
inline constexpr const char* RhsFileName = "rhs.dat";
inline constexpr const char* CfshsFileName = "cfshs.dat";
inline constexpr const char* CfrhsFileName = "cfrhs.dat";
inline constexpr const char* InpFileName = "inp.dat";
inline constexpr const char* UnpFileName = "unp.dat";
inline constexpr const char* UbFileName = "ub.dat";
inline constexpr const char* UbpFileName = "ubp.dat";
inline constexpr const char* UcFileName = "uc.dat";
inline constexpr const char* JoistFileName = "j.dat";
inline constexpr const char* ChFileName = "ch.dat";
inline constexpr const char* PfcFileName = "pfc.dat";

} // namespace zarvel
