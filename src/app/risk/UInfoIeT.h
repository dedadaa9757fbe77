#pragma once
// The multi-file result tables that the main window owns for the program's
// life: which result file holds which combination of each check kind after a
// run with the bracing control. They are kept in the working file
// NomeFileTmp + ".iet", names without their folder, so that a reopened
// archive finds its results in the working folder of the new session.
#include <array>
#include <string>
#include <vector>

#include "platform/corlin/Sef_iet_utils.h"

namespace app {

// Check kinds known to the result files (ordinals 0..9).
inline constexpr std::size_t NumTipiVerificaIeT = 10;

// Per check kind, for combination c (index c - 1), the item of that kind's
// row: the static per-kind form of a two-level table.
template <class T>
using TTabellaPerTipo = std::array<std::vector<T>, NumTipiVerificaIeT>;

struct TInfoIeT {
    corlin::T_Ar2dStr c_mapNm_MFRC;
    corlin::T_Ar1dStr c_names_MFRC;
    corlin::T_Ar2dI c_mapInd_MFRC;
    corlin::T_ArTTV c_arTTV_MFRC;
    // Lent to the result readers by AssegnaInfoIeT.
    TTabellaPerTipo<std::string> fileDelTipo;   // the files of each kind
    TTabellaPerTipo<int32_t> indiceDelTipo;     // per combination, the index into fileDelTipo

    corlin::TTabelleMFRC Tabelle() const;
    void Imposta(const corlin::TTabelleMFRC& t);
    // The file of combination `comb` (from 1) of kind `tipo`; empty when the
    // tables do not map it (the standard result file holds it).
    std::string FileCombinazione(corlin::TTipoVerifica tipo, int comb) const;
};

// Rows of a two-level table moved to the slot of their check kind; a row
// whose kind is out of range is dropped; a table shorter than the kinds
// leaves the missing kinds empty.
TTabellaPerTipo<std::string> dynAr2statAr(const corlin::T_Ar2dStr& righe, const corlin::T_ArTTV& tipi);
TTabellaPerTipo<int32_t> dynAr2statAr(const corlin::T_Ar2dI& righe, const corlin::T_ArTTV& tipi);

// Writes the four tables to nomeFileTmp + ".iet" (created or truncated).
void ScriviInfoIeT(const std::string& nomeFileTmp, const TInfoIeT& info);
// When nomeFileTmp + ".iet" exists: reads it into the tables, the names put
// in the folder of nomeFileTmp, and assigns them (true). A missing file
// leaves everything unchanged (false); a short file throws a read error.
bool leggiInfoIeT(const std::string& nomeFileTmp, TInfoIeT& info);
// Fills the per-kind tables from the four tables.
void AssegnaInfoIeT(TInfoIeT& info);

} // namespace app
