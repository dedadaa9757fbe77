/*
 * Turns the results of a calculation into semicolon-separated tables, one string per row under a
 * heading row, and passes them to SalvaTabellaDorarCA. The modal table comes from a calculation in
 * memory; the two pushover tables come from files that AnalisiPushoverDorarCA reads and filters by
 * direction. Both pushover writers run that same reading, so with the same arguments and unchanged
 * files an ID names the same analysis in both tables.
 */
#include "modules/dorarca/UAnalisiDorarCA.h"

#include <cctype>
#include <cmath>
#include <cstddef>

#include "modules/dorarca/UFileDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace dorarca {

// Modes are counted from 1 and element 0 is passed over. The second bound protects the access:
// with numModi 10 and a vector of 4, rows 1 to 3 are written.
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

// Returns the analyses of one direction in list order, or an empty vector when the name is empty
// or the list can't be read. An x of either case selects the X analyses, any other letter the
// rest.
std::vector<TPushoverDorarCA> AnalisiPushoverDorarCA(const std::filesystem::path& nomeCalcolo, char direzione)
{
    std::vector<TPushoverDorarCA> out;
    std::vector<corlin::TDirAnalisiNL> elenco;
    if (nomeCalcolo.empty() || !corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(nomeCalcolo, elenco))
        return out;
    const bool x = std::tolower(static_cast<unsigned char>(direzione)) == 'x';
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const int k = static_cast<int>(elenco[i]);
        // The validity test must come first, as k indexes the info table right after it.
        if (!corlin::DirAnalisiNLValida(k) ||
            (corlin::FeCalcolo_Nl_DirAnalisiNL_Info[static_cast<std::size_t>(k)].DirezioneX != 0) != x)
            continue;
        corlin::TFeCalcolo_Nl_Dati d;
        corlin::TDirAnalisiNL dir{};
        // Analyses are numbered from 1 in the file, so list position 0 is read as 1. One that
        // can't be read is left out, and the later ones move up in the result.
        if (!d.LeggeDaFile(nomeCalcolo, static_cast<int>(i) + 1, dir))
            continue;
        out.push_back({dir, d.CurvaCapacita, d.Risultato});
    }
    return out;
}

std::vector<std::string> TabellaCurvaCapacita(const std::vector<TPushoverDorarCA>& analisi)
{
    std::vector<std::string> t{"ID;U;Q"};
    for (std::size_t i = 0; i < analisi.size(); ++i) {
        bool primo = true;
        double ultimo = 0;
        for (const auto& p : analisi[i].Curva) {
            // Drops a point whose X equals that of the last row written, keeping the first Y. X
            // values 0, 0, 1, 1, 0 give rows for 0, 1, 0: only neighbouring repeats go.
            if (!primo && p.X == ultimo)
                continue;
            primo = false;
            ultimo = p.X;
            // Absolute values make a curve pushed in the negative direction read like a positive
            // one.
            t.push_back(FmtInt(static_cast<long long>(i) + 1) + ";" + Fmt3(std::fabs(CmAm(p.X))) + ";" +
                        Fmt2(std::fabs(DaNAkN(p.Y))));
        }
    }
    return t;
}

std::vector<std::string> TabellaBilineare(const std::vector<TPushoverDorarCA>& analisi)
{
    // "DIR,VER" is a single column, which makes twelve headings for the twelve values of a row.
    std::vector<std::string> t{"ID;GRP;DIR,VER;ECC;GAMMA;FY*;DY*;DU*;DMAX*;T*;Q*;AU/A1"};
    for (std::size_t i = 0; i < analisi.size(); ++i) {
        const int k = static_cast<int>(analisi[i].Direzione);
        if (!corlin::DirAnalisiNLValida(k))
            continue;
        const auto& info = corlin::FeCalcolo_Nl_DirAnalisiNL_Info[static_cast<std::size_t>(k)];
        const auto& r = analisi[i].Risultato;
        // The ID is the position in the list even after a skipped entry, so it still agrees with
        // the curve table: if the second of three is skipped, the IDs are 1 and 3. A sign of 0 is
        // written as 1.
        t.push_back(FmtInt(static_cast<long long>(i) + 1) + ";" + FmtInt(info.TipoProfiloCarico + 1) + ";" +
                    FmtInt(info.Segno < 0 ? -1 : 1) + ";" + FmtInt(info.SegnoEccentricita) + ";" + Fmt2(r.Gamma) +
                    ";" + Fmt2(DaNAkN(r.FyStar)) + ";" + Fmt3(CmAm(r.dyStar)) + ";" + Fmt3(CmAm(r.duStar)) + ";" +
                    Fmt3(CmAm(r.SLV.DMax)) + ";" + Fmt2(r.TStar) + ";" + Fmt2(r.qStar) + ";" + Fmt2(r.RapportoPicco));
    }
    return t;
}

namespace {

// Appends the direction in upper case, so 'x' gives a name ending in "DIRX". The cast to unsigned
// char is needed because toupper is undefined for negative values.
std::string NomeTabella(const char* nome, char direzione)
{
    return std::string(nome) + static_cast<char>(std::toupper(static_cast<unsigned char>(direzione)));
}

} // namespace

void ScriviTabellaCurvaCapacita(const std::filesystem::path& nomeCalcolo, const std::filesystem::path& cartella,
                                char direzione, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaCurvaCapacita(AnalisiPushoverDorarCA(nomeCalcolo, direzione)),
                        cartella / NomeTabella("F3_ANL_CCP_DIR", direzione), log);
}

void ScriviTabellaBilineare(const std::filesystem::path& nomeCalcolo, const std::filesystem::path& cartella,
                            char direzione, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaBilineare(AnalisiPushoverDorarCA(nomeCalcolo, direzione)),
                        cartella / NomeTabella("F3_ANL_SNL_DIR", direzione), log);
}

} // namespace dorarca
