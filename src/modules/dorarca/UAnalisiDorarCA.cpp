#include "modules/dorarca/UAnalisiDorarCA.h"

#include <cctype>
#include <cstddef>

#include "modules/dorarca/UFileDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace dorarca {

std::vector<std::string> TabellaModi(const corlin::TSefDatiModi& modi, int numModi)
{
    std::vector<std::string> t{"MODO;MX;MY;MZ;T"};
    for (int k = 1; k <= numModi && k < static_cast<int>(modi.Modi.size()); ++k) {
        const auto& m = modi.Modi[static_cast<std::size_t>(k)];
        t.push_back(FmtInt(k) + ";" + Fmt2(m.MassaPerc[0]) + ";" + Fmt2(m.MassaPerc[1]) + ";" + Fmt2(m.MassaPerc[2]) +
                    ";" + Fmt2(m.Periodo));
    }
    return t;
}

void ScriviTabellaModi(corlin::TDatiCalcoloSEF* calcolo, bool dinamica, const std::filesystem::path& cartella,
                       std::vector<std::string>& log)
{
    if (!calcolo || !dinamica)
        return;
    // The life-safety check's modes: those the response in X combines.
    SalvaTabellaDorarCA(TabellaModi(calcolo->GetDatiModi(0), calcolo->GetNumModi(0)), cartella / "F3_ANL_MOD", log);
}

std::vector<std::string> TabellaCurvaCapacita() { return {"ID;U;Q"}; }

std::vector<std::string> TabellaBilineare() { return {"ID;GRP;DIR,VER;ECC;GAMMA;FY*;DY*;DU*;DMAX*;T*;Q*;AU/A1"}; }

void ScriviTabellaCurvaCapacita(const std::filesystem::path& cartella, char direzione, std::vector<std::string>& log)
{
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(direzione)));
    SalvaTabellaDorarCA(TabellaCurvaCapacita(), cartella / (std::string("F3_ANL_CCP_DIR") + d), log);
}

void ScriviTabellaBilineare(const std::filesystem::path& cartella, char direzione, std::vector<std::string>& log)
{
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(direzione)));
    SalvaTabellaDorarCA(TabellaBilineare(), cartella / (std::string("F3_ANL_SNL_DIR") + d), log);
}

} // namespace dorarca
