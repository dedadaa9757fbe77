#include "modules/dorarca/UGeoDorarCA.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "modules/dorarca/URecordFondazioniDorarCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"

namespace dorarca {

namespace {

template <class T>
T Campo(const std::vector<uint8_t>& r, std::size_t off)
{
    T v{};
    std::memcpy(&v, r.data() + off, sizeof v);
    return v;
}

// Where the pile values lie in the first limit-state block's results.
constexpr std::size_t BloccoPlinto = checkdata::plinto::Blocchi[0] + checks::ris_plinto::Inizio;

// A bearing term of a footing: its safety factor at 12, its run flag at
// 16, its detail from 19.
constexpr std::size_t CsTermine = 12, EseguitoTermine = 16, DettaglioTermine = 19, DimTermine = 19 + 332;

// What the soil tables read of a plinth record (a record is 934 362 bytes:
// a project's plinths are read one at a time and only this is kept).
struct TPlintoLetto {
    uint8_t Piano = 0;
    int32_t NumeroTipologia = 0, Disposizione = 0;
    float Quota = 0;
    bool Verificato = false; // its limit-state block run, with an outcome
    float CsPali = 0;
    int32_t PaloInteri[3] = {0, 0, 0};
    float PaloReali[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The short-term and long-term bearing terms, bytes as stored.
    std::vector<uint8_t> Breve, Lungo;
};

// The plinth records of the working folder, in order; none without the file.
std::vector<TPlintoLetto> RecordPlinti()
{
    std::vector<TPlintoLetto> out;
    const auto nome = checkdata::NomeFileLavoro(".Plinti");
    std::error_code ec;
    if (!std::filesystem::exists(nome, ec))
        return out;
    vantor::TFlussoFile f(nome, vantor::TFlussoFile::Modo::Leggi);
    const int64_t n = f.Dimensione() / static_cast<int64_t>(checkdata::plinto::Dimensione);
    std::vector<uint8_t> r(checkdata::plinto::Dimensione);
    using namespace checks::ris_plinto;
    for (int64_t i = 0; i < n; ++i) {
        f.LeggiBytes(r.data(), r.size());
        auto& p = out.emplace_back();
        p.Piano = r[1];
        p.NumeroTipologia = Campo<int32_t>(r, record::PlintoNumeroTipologia);
        p.Disposizione = Campo<int32_t>(r, checkdata::plinto::TipoPlinto);
        p.Quota = Campo<float>(r, record::PlintoQuota);
        p.Verificato = r[checkdata::plinto::Blocchi[0]] != 0 && r[checkdata::plinto::Esito] != checkdata::EV_None;
        p.CsPali = Campo<float>(r, BloccoPlinto + palo::CoeffSicCaricoLimite);
        for (std::size_t k = 0; k < 3; ++k)
            p.PaloInteri[k] = Campo<int32_t>(r, BloccoPlinto + EsportazionePaloInteri + 4 * k);
        for (std::size_t k = 0; k < 9; ++k)
            p.PaloReali[k] = Campo<float>(r, BloccoPlinto + EsportazionePaloReali + 4 * k);
        p.Breve.assign(r.begin() + static_cast<long>(BloccoPlinto + QlimBt),
                       r.begin() + static_cast<long>(BloccoPlinto + QlimBt + DimTermine));
        p.Lungo.assign(r.begin() + static_cast<long>(BloccoPlinto + QlimLt),
                       r.begin() + static_cast<long>(BloccoPlinto + QlimLt + DimTermine));
    }
    return out;
}

// The pile layout code (1..13): on piles for 1 to 10 and 13.
bool SuPali(const TPlintoLetto& p) { return (p.Disposizione >= 1 && p.Disposizione <= 10) || p.Disposizione == 13; }

struct TRigaPali {
    int32_t Interi[3] = {0, 0, 0};
    float Reali[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

} // namespace

namespace {

// The soil values of a bearing case, and the row they make.
struct TRigaTerreno {
    int32_t TA = 1;
    double GAM = 10, CU = 1, C = 0, PHI = 6, QLS = 1, QLE = 1;
};

// From the seismic report block of a bearing-capacity detail (the block's
// bytes: stress kind at 28, then unit weight, c', cu, phi, static and
// seismic limit pressures).
TRigaTerreno CopiaParametriTerreno(const uint8_t* b)
{
    TRigaTerreno t;
    std::memcpy(&t.TA, b + 28, 4);
    float v[6];
    std::memcpy(v, b + 32, sizeof v);
    t.GAM = v[0], t.C = v[1], t.CU = v[2], t.PHI = v[3], t.QLS = v[4], t.QLE = v[5];
    return t;
}

// Where the seismic report block lies in a bearing detail.
constexpr std::size_t BloccoSismicoDettaglio = 124;

} // namespace

std::vector<std::string> TabellaFondazioniSuperficiali(const nubrel::TInputMovra& m, const TPianiRealiDorarCA& piani)
{
    const auto& pref = checkdata::PreferenzeVerifiche().Varie;
    const bool effetti = static_cast<bool>(pref.ConsideraEffettoInerzialeFondazione) &&
                         static_cast<bool>(pref.ConsideraEffettoCinematicoSottosuolo);
    std::vector<std::string> t{effetti ? "LIVELLO;Z;TA;GAM;CU;C;PHI;DELTA;QLS;QLE;KW"
                                       : "LIVELLO;Z;TA;GAM;CU;C;PHI;DELTA;QLS$2;QLE$2;KW"};
    // The bearing cases of the checked foundation beams and rafts, by
    // storey, in the order the comparison takes them (records are large:
    // read one at a time, only the cases kept).
    struct TCaso {
        float Cs = 0;
        TRigaTerreno Terreno;
    };
    struct TFondazioneLetta {
        int Piano = 0;
        std::vector<TCaso> Casi;
        double Winkler = 0;
    };
    const auto casiDi = [](const uint8_t* blocco, std::size_t dimEntry, std::size_t offCs, std::size_t offDettaglio,
                           std::initializer_list<int> ordine) {
        std::vector<TCaso> v;
        for (const int k : ordine) {
            const uint8_t* e = blocco + static_cast<std::size_t>(k) * dimEntry;
            if (e[0] == 0)
                continue;
            TCaso c;
            std::memcpy(&c.Cs, e + offCs, 4);
            c.Terreno = CopiaParametriTerreno(e + offDettaglio + BloccoSismicoDettaglio);
            v.push_back(c);
        }
        return v;
    };
    const double winkler = m.DatiGenModello.StrutturaDatiGenerali.Materiali.WinklerTrasl;
    std::vector<TFondazioneLetta> fondazioni;
    record::PerOgniCampataRegistrata([&](const checkdata::TCampata& c) {
        const auto b = c.Mat_CA.PortFond(0);
        if (c.FormaTipo() != vantor2::TFormaTipologia::Fondazione || c.EsitoVerifica == checkdata::EV_None ||
            !b.Eseguita())
            return;
        using A = checkdata::TCampataPortFondAx;
        // A1 short term, A1 long term, A2 short term, A2 long term.
        fondazioni.push_back({c.Piano, casiDi(b.data(), A::DimEntry, A::OffCoeffSic, 25, {2, 0, 3, 1}), winkler});
    });
    record::PerOgniPlateaRegistrata([&](const checkdata::TPLatea& p) {
        using A = checkdata::TPLateaPortFondAx;
        const A b(p.data() + checkdata::TPLatea::PortFondSlu);
        if (p.Get<uint8_t>(checkdata::TPLatea::EsitoVerifica) == checkdata::EV_None || !b.Eseguita())
            return;
        const int piano = p.Get<uint8_t>(checkdata::TPLatea::Piano);
        const int num = p.Get<int32_t>(checkdata::TPLatea::NumPla);
        const double k = num >= 1 && piano <= m.SolaiPlatee.numPiani() && num <= m.SolaiPlatee.numElementi(piano)
                             ? m.SolaiPlatee.getMaglia(num, piano).Winkler
                             : 0.0;
        fondazioni.push_back({piano, casiDi(b.data(), A::DimEntry, A::OffCoeffSic, 17, {1, 0, 3, 2}), k});
    });
    const auto plinti = RecordPlinti();
    const auto& tip = m.EditorTipologie;
    for (int r = 0; r < static_cast<int>(piani.PianiRealiValidi.size()); ++r) {
        if (!piani.Valido(r) || !piani.Fondazione(r))
            continue;
        // Shallow foundations of the storey: a plinth, a foundation-beam
        // section, a raft.
        bool superficiali = false;
        double zMax = -std::numeric_limits<double>::infinity(), hMax = 0;
        for (int n = 1; n <= m.GestioneNodi.numElementi(r); ++n) {
            const auto nodo = m.GestioneNodi.getNodo(r, n);
            zMax = std::max<double>(zMax, nodo.Z);
            superficiali = superficiali || nodo.TipoPlinto > 0;
        }
        for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
            for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
                const auto a = m.GestioneAste.getAsta1(s, k);
                if (a.Piano1 != r && a.Piano2 != r)
                    continue;
                if (a.Sezione >= 1 && a.Sezione <= tip.numTipologie() &&
                    vantor2::FormaTipologia(tip.Tipologia(a.Sezione).Forma) == vantor2::TFormaTipologia::Fondazione)
                    superficiali = true;
                double b = 0, h = 0;
                if (nubrel::AstaOrizzontale(a.TipoAsta) && femprep::getInfoTrave(m, s, k, b, h))
                    hMax = std::max(hMax, h);
            }
        if (r <= m.SolaiPlatee.numPiani())
            for (int k = 1; k <= m.SolaiPlatee.numElementi(r); ++k)
                superficiali = superficiali || m.SolaiPlatee.getMaglia(k, r).PlateaFondazione != 0;
        if (!superficiali)
            continue;
        TRigaTerreno riga;
        float migliore = std::numeric_limits<float>::max();
        int conteggio = 0;
        double sommaWinkler = 0;
        const auto caso = [&](const uint8_t* entry, std::size_t offCs, std::size_t offDettaglio) {
            float cs = 0;
            std::memcpy(&cs, entry + offCs, 4);
            if (cs < migliore) {
                migliore = cs;
                riga = CopiaParametriTerreno(entry + offDettaglio + BloccoSismicoDettaglio);
            }
        };
        // Beams first, then rafts, as read.
        for (const auto& fl : fondazioni) {
            if (fl.Piano != r)
                continue;
            ++conteggio;
            for (const auto& c : fl.Casi)
                if (c.Cs < migliore) {
                    migliore = c.Cs;
                    riga = c.Terreno;
                }
            sommaWinkler += fl.Winkler;
        }
        for (const auto& pl : plinti) {
            // Footings only (no piles under them).
            if (pl.Piano != r || !pl.Verificato || SuPali(pl))
                continue;
            ++conteggio;
            const auto termine = [&](const std::vector<uint8_t>& b) {
                if (b[EseguitoTermine] != 0)
                    caso(b.data(), CsTermine, DettaglioTermine);
            };
            if (static_cast<bool>(pref.Esegui_Verifica_Port_Bt))
                termine(pl.Breve);
            termine(pl.Lungo);
            sommaWinkler += winkler;
        }
        const double phi = riga.PHI;
        const double delta = static_cast<bool>(pref.Scorrimento_Esegui) ? pref.Scorrimento_Delta : phi * 2 / 3;
        const double kw = std::max(conteggio > 0 ? sommaWinkler / conteggio : sommaWinkler, 0.01);
        t.push_back(FmtInt(r) + ";" + Fmt2(CmAm(zMax - hMax)) + ";" + FmtInt(riga.TA) + ";" + Fmt2(riga.GAM) + ";" +
                    Fmt2(riga.CU) + ";" + Fmt2(riga.C) + ";" + Fmt2(phi) + ";" + Fmt2(delta) + ";" +
                    Fmt2(std::fabs(riga.QLS)) + ";" + Fmt2(std::fabs(riga.QLE)) + ";" + Fmt2(kw));
    }
    return t;
}

void ScriviTabellaFondazioniSuperficiali(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                         const std::filesystem::path& cartella, std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaFondazioniSuperficiali(modello, piani), cartella / "F1_GEO_SUP", log);
}

int IndiceQuotaPali(TQuotePaliDorarCA& q, float quota)
{
    for (std::size_t i = 0; i < q.QuotePro.size(); ++i)
        if (std::fabs(q.QuotePro[i] - quota) < 1)
            return static_cast<int>(i);
    q.QuotePro.push_back(quota);
    q.IndVerPali.emplace_back();
    return static_cast<int>(q.QuotePro.size()) - 1;
}

TQuotePaliDorarCA RaggruppaPaliPerQuota(const nubrel::TInputMovra& modello)
{
    TQuotePaliDorarCA q;
    const auto record = RecordPlinti();
    for (std::size_t i = 0; i < record.size(); ++i) {
        const auto& p = record[i];
        if (!SuPali(p))
            continue;
        const double h = p.NumeroTipologia >= 1 && p.NumeroTipologia <= modello.EditorTipologiePlinti.numTipi()
                             ? modello.EditorTipologiePlinti.getTipo(p.NumeroTipologia).H
                             : 0.0;
        // The node's level as the plinth check took it.
        const int k = IndiceQuotaPali(q, static_cast<float>(p.Quota - h));
        q.IndVerPali[static_cast<std::size_t>(k)].push_back(static_cast<int>(i) + 1);
    }
    return q;
}

std::vector<std::string> TabellaFondazioniProfonde(const TQuotePaliDorarCA& quote)
{
    std::vector<std::string> t{"LIVELLO;Z;TP;TS$1;NS$1;CUB;CUS;QB;QSC;QST;QTR;CSI_MID$1;CSI_MIN$1;KW"};
    const std::size_t n = quote.QuotePro.size();
    if (n == 0)
        return t;
    // From the lowest level up; equal levels keep their order.
    std::vector<std::size_t> ordine(n);
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](std::size_t a, std::size_t b) { return quote.QuotePro[a] < quote.QuotePro[b]; });
    const auto record = RecordPlinti();
    TRigaPali riga;
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t l = ordine[p];
        float migliore = std::numeric_limits<float>::max();
        for (const int i : quote.IndVerPali[l]) {
            if (i < 1 || static_cast<std::size_t>(i) > record.size())
                continue;
            const auto& pl = record[static_cast<std::size_t>(i) - 1];
            // Checked (its limit-state block run) with an outcome, on piles.
            if (!pl.Verificato || !SuPali(pl) || !(pl.CsPali < migliore))
                continue;
            migliore = pl.CsPali;
            std::copy(std::begin(pl.PaloInteri), std::end(pl.PaloInteri), riga.Interi);
            std::copy(std::begin(pl.PaloReali), std::end(pl.PaloReali), riga.Reali);
        }
        // The stored order: cu at the tip and along the shaft, unit base and
        // shaft resistances (compression, tension), the two correlation
        // factors, the unit lateral resistance, the subgrade modulus; the
        // table puts the lateral resistance before the factors.
        const float* v = riga.Reali;
        std::string s = FmtInt(static_cast<long long>(p) - static_cast<long long>(n)) + ";" +
                        Fmt2(CmAm(quote.QuotePro[l])) + ";" + FmtInt(riga.Interi[0]) + ";" + FmtInt(riga.Interi[1]) +
                        ";" + FmtInt(riga.Interi[2]);
        for (const float x : {v[0], v[1], v[2], v[3], v[4], v[7], v[5], v[6], v[8]})
            s += ";" + Fmt2(x);
        t.push_back(s);
    }
    return t;
}

void ScriviTabellaFondazioniProfonde(const nubrel::TInputMovra& modello, const std::filesystem::path& cartella,
                                     std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaFondazioniProfonde(RaggruppaPaliPerQuota(modello)), cartella / "F1_GEO_PRO", log);
}

} // namespace dorarca
