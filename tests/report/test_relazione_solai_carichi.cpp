// The floor annex's tables of user distributed loads, of the existing
// joists' bars and of the lattice girders' steel on the framed example
// after its real floor check run. The expected cells are built from the
// bytes of the strip records (support i at 16 + 560 (i - 1), the user load
// of condition j on its left side at + 40 + 12 j, on its right side at
// + 280 + 12 j), not through the program's decoder; the hand figures come
// from riferimenti/relazione_solai_carichi.py.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t DimRecSC = 16985, DimAppSC = 560;

std::string FmtSCU(const char* f, double x)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), x); // the report's "%f": two decimals
    return b;
}

std::vector<char> LeggiFileSCU(const std::string& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), {});
}

template <class T>
T CampoSCU(const std::vector<char>& b, std::size_t off)
{
    T v{};
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}
template <class T>
void ScriviCampoSCU(std::vector<char>& b, std::size_t off, T v)
{
    std::memcpy(b.data() + off, &v, sizeof v);
}

// Offsets in record r: support i (from 1), user load of condition j on
// its left (sx) or right side, component c (0 x, 1 y, 2 z).
std::size_t OffAppSCU(std::size_t r, int i) { return r * DimRecSC + 16 + DimAppSC * static_cast<std::size_t>(i - 1); }
std::size_t OffCarSCU(std::size_t r, int i, int j, bool sx, int c)
{
    return OffAppSCU(r, i) + (sx ? 40u : 280u) + 12u * static_cast<std::size_t>(j) + 4u * static_cast<std::size_t>(c);
}

std::unique_ptr<esempio_test::TEsempioCalcolato>& EsempioSCU()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = esempio_test::EsempioCondiviso("report_solai_carichi");
    if (!e->Riuscito)
        return e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

std::string RelazioneSCU(esempio_test::TEsempioCalcolato& e, const std::string& base, const std::string& nome,
                         const std::vector<int>& ids, bool estesa, report::TEsitoRelazione& esito)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), base, "solai");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::ImpostazioniRelazione.RelazioneEstesaSolai = estesa;
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : ids) {
        EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = fs::path(base).parent_path() / nome;
    struct TChiudi {
        ~TChiudi()
        {
            report::ChiudiCalcoliRelazione();
            report::InputMovraRel = nullptr;
            report::SefInputRel.reset();
        }
    } chiudi;
    esito = report::CreaRelazioneSuFile(rtf);
    return TestoDocumentoRtf(rtf);
}

// The rows (header rows included) of every table that follows `etichetta`
// after `dopo`, one table per occurrence of the label.
std::vector<std::vector<std::string>> RigheSCU(const std::string& testo, const std::string& dopo,
                                               const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    auto a = testo.find(dopo);
    if (a == std::string::npos)
        return righe;
    while ((a = testo.find(etichetta, a)) != std::string::npos) {
        std::istringstream s(testo.substr(a));
        a += etichetta.size();
        std::string riga;
        std::getline(s, riga);
        bool letta = false;
        while (std::getline(s, riga)) {
            if (riga.find('|') == std::string::npos) {
                if (letta)
                    break;
                continue;
            }
            letta = true;
            std::vector<std::string> celle;
            std::size_t p = 0;
            for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
                celle.push_back(riga.substr(p, b - p));
            righe.push_back(celle);
        }
    }
    return righe;
}

std::string CopiaCartellaSCU(const std::string& base, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(base).parent_path()))
        if (f.is_regular_file() && f.path().extension() != ".rtf")
            fs::copy_file(f.path(), dir / f.path().filename());
    return (dir / "Archivio").string();
}

// The rows the user-load table must hold for condition 1 of the records,
// from their bytes; `lead` the identity cells before "Asta" (3 compact,
// 0 extended).
std::vector<std::vector<std::string>> AtteseCarichiSCU(const nubrel::TInputMovra& m, const std::vector<char>& b,
                                                       bool compatta)
{
    const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    std::vector<std::vector<std::string>> righe;
    const std::size_t n = b.size() / DimRecSC;
    for (std::size_t r = 0; r < n; ++r) {
        const int N = CampoSCU<int32_t>(b, r * DimRecSC + 12);
        const bool sx = CampoSCU<uint8_t>(b, r * DimRecSC + 16816) != 0 && CampoSCU<float>(b, r * DimRecSC + 16817) > 0;
        const bool dx = CampoSCU<uint8_t>(b, r * DimRecSC + 16860) != 0 && CampoSCU<float>(b, r * DimRecSC + 16861) > 0;
        std::vector<std::array<float, 4>> el; // L, x, y, z
        auto car = [&](int i, bool lato, int c) { return CampoSCU<float>(b, OffCarSCU(r, i, 1, lato, c)); };
        if (sx)
            el.push_back({CampoSCU<float>(b, r * DimRecSC + 16817), car(1, true, 0), car(1, true, 1), car(1, true, 2)});
        for (int k = 1; k < N; ++k) {
            std::array<float, 4> q{};
            float d2 = 0;
            for (int c = 0; c < 3; ++c) {
                const float d = CampoSCU<float>(b, OffAppSCU(r, k + 1) + 4 + 4 * c) - CampoSCU<float>(b, OffAppSCU(r, k) + 4 + 4 * c);
                d2 += d * d;
                const float a = car(k, false, c), bb = car(k + 1, true, c);
                q[static_cast<std::size_t>(c) + 1] = a > 0 ? std::max(a, bb) : std::min(a, bb);
            }
            q[0] = std::sqrt(d2);
            el.push_back(q);
        }
        if (dx)
            el.push_back({CampoSCU<float>(b, r * DimRecSC + 16861), car(N, false, 0), car(N, false, 1), car(N, false, 2)});
        bool nulli = true;
        for (const auto& q : el)
            nulli = nulli && q[1] == 0 && q[2] == 0 && q[3] == 0;
        if (nulli)
            continue;
        const int tipo = CampoSCU<uint8_t>(b, r * DimRecSC + 16904);
        for (std::size_t e = 0; e < el.size(); ++e) {
            std::vector<std::string> c;
            if (compatta) {
                if (e == 0)
                    c = {std::to_string(r + 1), m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[static_cast<std::size_t>(tipo - 1)].Solaio.Nome,
                         m.DatiGenModello.getNomePiano(CampoSCU<int32_t>(b, r * DimRecSC))};
                else
                    c = {"", "", ""};
            }
            c.push_back(std::to_string(e + 1));
            c.push_back(FmtSCU("%.2f", el[e][0]));
            c.push_back(az.Nomi[1]);
            c.push_back("Neve");
            for (int k = 1; k <= 3; ++k) {
                const float v = el[e][static_cast<std::size_t>(k)];
                c.push_back(!std::isfinite(v) ? std::string("-") : FmtSCU("%.2f", std::abs(v) < 0.005 ? 0.0 : v));
            }
            righe.push_back(c);
        }
    }
    return righe;
}

// The data rows of a table `larghezza` cells wide whose "Asta" cell
// (column `asta`) is a number: the header rows left out.
std::vector<std::vector<std::string>> DatiSCU(const std::vector<std::vector<std::string>>& righe, std::size_t larghezza,
                                              std::size_t asta)
{
    std::vector<std::vector<std::string>> dati;
    for (const auto& r : righe)
        if (r.size() == larghezza && !r[asta].empty() &&
            r[asta].find_first_not_of("0123456789") == std::string::npos)
            dati.push_back(r);
    return dati;
}

} // namespace

// The real run: the snow of user condition 1 on the roof strips, and no
// user load below it. Every cell of the table in both layouts equals the
// figure at the record's bytes, and the roof's Cz is the hand figure of the
// snow load (-217.84 daN/m²).
TEST(RelazioneSolaiCarichi, CarichiUtenteComeIRecordNeiDueFormati)
{
    auto& e = EsempioSCU();
    ASSERT_TRUE(e->Riuscito);
    const auto& m = e->Modello;
    ASSERT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Azioni.Tipi[1], 5) << "condition 1 is snow";
    const auto b = LeggiFileSCU(e->Base + ".SolaiTC");
    ASSERT_EQ(b.size() % DimRecSC, 0u);
    ASSERT_GT(b.size(), 0u);
    for (bool estesa : {false, true}) {
        SCOPED_TRACE(estesa ? "estesa" : "compatta");
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSCU(*e, e->Base, estesa ? "estesa.rtf" : "compatta.rtf", {151, 152}, estesa, esito);
        ASSERT_TRUE(esito.scritto);
        EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
        // The legend of the table in the model description.
        EXPECT_NE(t.find("Nome Carico Utente\t: nome carico utente inserito;"), std::string::npos);
        const auto righe = RigheSCU(t, " Verifica Solai.", "- DATI CARICHI RIPARTITI UTENTE -");
        const auto attese = AtteseCarichiSCU(m, b, !estesa);
        ASSERT_FALSE(attese.empty());
        const auto dati = DatiSCU(righe, estesa ? 7u : 10u, estesa ? 0u : 3u);
        ASSERT_EQ(dati.size(), attese.size()) << t.substr(t.find(" Verifica Solai."), 4000);
        for (std::size_t i = 0; i < dati.size(); ++i)
            EXPECT_EQ(dati[i], attese[i]) << i;
        const std::string neve = FmtSCU("%.2f", -nubrel::CaricoNeveEsempio());
        EXPECT_EQ(neve, "-217.84");
        for (const auto& r : dati)
            EXPECT_EQ(r.back(), neve);
    }
}

// Spans whose two ends carry different user loads: per component the
// larger of the two when the first end's value is positive, else the
// smaller (python reference: (50, 0, -100) and (20, -40, -300) give
// (50, -40, -300); (-10, 5, -217.84) and (-30, 8, -150) give
// (-30, 8, -217.84)), as the slab calculation applies them.
TEST(RelazioneSolaiCarichi, CampateConCarichiDiversiAgliEstremi)
{
    auto& e = EsempioSCU();
    ASSERT_TRUE(e->Riuscito);
    const auto& m = e->Modello;
    const std::string base = CopiaCartellaSCU(e->Base, "report_solai_carichi_estremi");
    auto b = LeggiFileSCU(base + ".SolaiTC");
    const int nPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    // The first roof strip of three supports or more.
    std::size_t r = 0;
    for (; r < b.size() / DimRecSC; ++r)
        if (CampoSCU<int32_t>(b, r * DimRecSC) == nPiani && CampoSCU<int32_t>(b, r * DimRecSC + 12) >= 3)
            break;
    ASSERT_LT(r, b.size() / DimRecSC) << "no roof strip of two spans";
    ASSERT_EQ(CampoSCU<uint8_t>(b, r * DimRecSC + 16816), 0) << "the cases below are of spans 1 and 2";
    const float neve = -nubrel::CaricoNeveEsempio();
    struct TCaso {
        int Campata;
        std::array<float, 3> A, B;
        std::array<const char*, 3> Attesi;
    };
    const TCaso casi[] = {{1, {50, 0, -100}, {20, -40, -300}, {"50.00", "-40.00", "-300.00"}},
                          {2, {-10, 5, neve}, {-30, 8, -150}, {"-30.00", "8.00", "-217.84"}}};
    for (const auto& c : casi)
        for (int k = 0; k < 3; ++k) {
            ScriviCampoSCU(b, OffCarSCU(r, c.Campata, 1, false, k), c.A[static_cast<std::size_t>(k)]);
            ScriviCampoSCU(b, OffCarSCU(r, c.Campata + 1, 1, true, k), c.B[static_cast<std::size_t>(k)]);
        }
    // A damaged value on the next roof strip: "-", never "nan".
    std::size_t r2 = r + 1;
    while (r2 < b.size() / DimRecSC && CampoSCU<int32_t>(b, r2 * DimRecSC) != nPiani)
        ++r2;
    ASSERT_LT(r2, b.size() / DimRecSC) << "a second roof strip";
    ScriviCampoSCU(b, OffCarSCU(r2, 1, 1, false, 2), std::numeric_limits<float>::quiet_NaN());
    {
        std::ofstream f(base + ".SolaiTC", std::ios::binary | std::ios::trunc);
        f.write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    report::TEsitoRelazione esito;
    const std::string t = RelazioneSCU(*e, base, "estremi.rtf", {152}, false, esito);
    ASSERT_TRUE(esito.scritto);
    const auto dati = DatiSCU(RigheSCU(t, " Verifica Solai.", "- DATI CARICHI RIPARTITI UTENTE -"), 10, 3);
    const auto attese = AtteseCarichiSCU(m, b, true);
    ASSERT_EQ(dati.size(), attese.size());
    for (std::size_t i = 0; i < dati.size(); ++i)
        EXPECT_EQ(dati[i], attese[i]) << i;
    // The strip's own rows, with the hand figures.
    std::size_t primo = 0;
    while (primo < dati.size() && dati[primo][0] != std::to_string(r + 1))
        ++primo;
    ASSERT_LT(primo + 1, dati.size());
    for (const auto& c : casi) {
        const auto& riga = dati[primo + static_cast<std::size_t>(c.Campata - 1)];
        EXPECT_EQ(riga[3], std::to_string(c.Campata));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(riga[7 + static_cast<std::size_t>(k)], c.Attesi[static_cast<std::size_t>(k)]) << c.Campata << " " << k;
    }
    bool trattino = false;
    for (const auto& riga : dati) {
        for (const auto& cella : riga)
            EXPECT_EQ(cella.find("nan"), std::string::npos) << cella;
        trattino = trattino || (riga[0] == std::to_string(r2 + 1) && riga[9] == "-");
    }
    EXPECT_TRUE(trattino);
    // Without a report paragraph 151 (no model description) the table is
    // still written: the loads belong to the strips, not to the legend.
    EXPECT_EQ(t.find("Descrizione del modello."), std::string::npos);
}

// An existing floor in an assessment: the joists' bars its floor type gives
// (the bars the check takes) in every span row, in both layouts, groups
// without bars as "-", the solid bands by name; a strip whose floor type
// gives no bars is named in one line.
TEST(RelazioneSolaiCarichi, ArmatureTravettoDeiSolaiEsistenti)
{
    auto& e = EsempioSCU();
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_GE(strisce.size(), 2u);
    auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    const int nt = strisce[0].NumMaterSolaio;
    ASSERT_GE(nt, 1);
    struct TRipristina {
        nubrel::TInputMovra& m;
        nubrel::TTipoSolaio t;
        nubrel::TTipoCalcoloIndicatore i;
        ~TRipristina()
        {
            m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[static_cast<std::size_t>(t.Numero > 0 ? t.Numero - 1 : 0)] = t;
            m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = i;
        }
    };
    auto& ts = tipi[static_cast<std::size_t>(nt - 1)];
    TRipristina rip{m, ts, m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento};
    rip.t.Numero = nt;
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
    auto& f = ts.Ferri;
    f = {};
    f.nG = 1; f.dG = 12; f.nT = 2; f.dT = 10; f.nB = 2; f.dB = 12; f.nL = 1; f.dL = 10; f.nR = 0; f.dR = 14;
    f.zA = 1; f.zB = 2;
    // The first strip existing with its type's bars; the second existing too
    // but of a floor type without bars (when it has another type).
    const std::string base = CopiaCartellaSCU(e->Base, "report_solai_carichi_esistenti");
    auto rec = strisce;
    rec[0].Esistente = true;
    checkdata::ScriviFileRecord(fs::path(base + ".SolaiTC"), rec);
    const std::vector<std::string> barre = {"1", "12", "2", "10", "2", "12", "1", "10", "-", "-", "Piena", "Semipiena"};
    const int nCampate = rec[0].numAppoggi - 1;
    const std::string acciaio = m.EditorMateriali.AcciaioArm(std::clamp<int>(ts.Solaio.NumMatAcc, 1, 10)).Nome;
    for (bool estesa : {false, true}) {
        SCOPED_TRACE(estesa ? "estesa" : "compatta");
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSCU(*e, base, estesa ? "es_estesa.rtf" : "es_compatta.rtf", {151, 152}, estesa, esito);
        ASSERT_TRUE(esito.scritto);
        ASSERT_NE(t.find(" Verifica Solai Esistenti."), std::string::npos) << t;
        EXPECT_NE(t.find("Nsag\t\t: numero sagomati;"), std::string::npos);
        const auto righe = RigheSCU(t, " Verifica Solai Esistenti.", "- ARMATURA TRAVETTO E FASCE SEMIPIENE/PIENE -");
        ASSERT_GE(righe.size(), 2u) << t;
        const auto dati = DatiSCU(righe, estesa ? 15u : 16u, estesa ? 0u : 3u);
        ASSERT_EQ(dati.size(), static_cast<std::size_t>(nCampate));
        for (int k = 1; k <= nCampate; ++k) {
            const auto& r = dati[static_cast<std::size_t>(k - 1)];
            std::vector<std::string> attesa;
            if (estesa) {
                const auto& a = rec[0].appoggi[k];
                const auto& b = rec[0].appoggi[k + 1];
                attesa = {std::to_string(k),
                          FmtSCU("%.2f", std::sqrt(double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y) +
                                                   double(b.Z - a.Z) * (b.Z - a.Z))),
                          acciaio};
            } else {
                attesa = {"1", ts.Solaio.Nome, m.DatiGenModello.getNomePiano(rec[0].Piano), std::to_string(k)};
            }
            attesa.insert(attesa.end(), barre.begin(), barre.end());
            EXPECT_EQ(r, attesa) << k;
        }
    }
}

// A lattice-girder floor (kind 4) checked again by the real run: the
// bending table gains the girders' column, whose figure is the steel of
// the girders the check counts beside its bars (one girder, two 5 mm bottom
// chords and one 8 mm added bar: 0.90 cm²; two girders of 6 mm chords:
// 1.13 cm², python reference).
TEST(RelazioneSolaiCarichi, AreaDeiTralicciNellaFlessione)
{
    auto& e = EsempioSCU();
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_FALSE(strisce.empty());
    const int nt = strisce[0].NumMaterSolaio;
    auto& ts = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio[static_cast<std::size_t>(nt - 1)];
    struct TRipristina {
        nubrel::TTipoSolaio& t;
        nubrel::TTipoSolaio v;
        std::string base;
        ~TRipristina()
        {
            t = v;
            checkdata::ImpostaNomeFileTmp(base);
        }
    } rip{ts, ts, e->Base};
    struct TCaso {
        uint8_t Due, FiInf, NumAgg, FiAgg;
        const char* Area;
    };
    for (const TCaso c : {TCaso{0, 5, 1, 8, "0.90"}, TCaso{1, 6, 0, 0, "1.13"}}) {
        SCOPED_TRACE(c.Area);
        ts = rip.v;
        ts.Solaio.Tipo = 4;
        auto& g = ts.Tralicci;
        g = {};
        g.DueTralicci = c.Due;
        g.Htral = 12;
        g.Btral = 10;
        g.Hfondello = 4;
        g.FiSup = 7;
        g.FiInf = c.FiInf;
        g.FiDiag = 5;
        g.NumAgg = c.NumAgg;
        g.FiAgg = c.FiAgg;
        g.AlfaGradi = 60;
        const std::string base = CopiaCartellaSCU(e->Base, std::string("report_solai_carichi_tralicci_") + c.Area);
        checkdata::ImpostaNomeFileTmp(base);
        {
            checks::TMotoreVerifiche mv(m, base, base + ".calcolazione");
            mv.NumThread = 1;
            mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
        }
        const auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(base + ".SolaiTC"));
        ASSERT_EQ(rec.size(), strisce.size());
        ASSERT_NE(rec[0].EsitoVerifica, checkdata::EV_None) << "the kind-4 floor was checked";
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSCU(*e, base, "tralicci.rtf", {151, 152}, false, esito);
        ASSERT_TRUE(esito.scritto);
        EXPECT_NE(t.find("Afltral\t\t: area dei correnti inferiori"), std::string::npos);
        const auto righe = RigheSCU(t, " Verifica Solai.", "Verifiche a PressoTensoFlessione");
        ASSERT_GT(righe.size(), 2u);
        std::size_t n = 0;
        std::string striscia;
        for (std::size_t i = 2; i < righe.size() && righe[i].size() == 15; ++i) {
            const auto& r = righe[i];
            if (!r[0].empty())
                striscia = r[0];
            const int s = std::stoi(striscia) - 1;
            const bool suo = rec[static_cast<std::size_t>(s)].NumMaterSolaio == nt;
            EXPECT_EQ(r[12], suo ? c.Area : "-") << i;
            ++n;
        }
        EXPECT_GT(n, 0u);
        EXPECT_EQ(n + 2, righe.size()) << "every row of 15 cells";
    }
}

// A strip of a floor kind the continuous-beam check does not solve
// (predalles): never reached by the check, it is named in the slab chapter
// as not checked and printed in no result table; with a stored failed
// outcome its own chapter (339) is offered and writes its block as not
// passed.
TEST(RelazioneSolaiCarichi, TipologieDelModuloSolaiMaiComeVerificate)
{
    auto& e = EsempioSCU();
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    struct TRipristina {
        std::vector<nubrel::TTipoSolaio>& t;
        std::vector<nubrel::TTipoSolaio> v;
        ~TRipristina() { t = v; }
    } rip{tipi, tipi};
    auto predalle = tipi[0];
    predalle.Solaio.Tipo = 6;
    predalle.Solaio.Nome = "Predalle 4+16+4";
    tipi.push_back(predalle);
    const int np = static_cast<int>(tipi.size());
    auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
    ASSERT_GE(rec.size(), 2u);
    rec[0].NumMaterSolaio = static_cast<uint8_t>(np);
    const std::string piano = m.DatiGenModello.getNomePiano(rec[0].Piano);
    struct TCaso {
        uint8_t Esito;
        const char* Nome;
    };
    for (const TCaso c : {TCaso{checkdata::EV_None, "mai"}, TCaso{checkdata::EV_KO, "fallito"}}) {
        SCOPED_TRACE(c.Nome);
        const std::string base = CopiaCartellaSCU(e->Base, std::string("report_solai_carichi_predalle_") + c.Nome);
        rec[0].EsitoVerifica = c.Esito;
        checkdata::ScriviFileRecord(fs::path(base + ".SolaiTC"), rec);
        std::vector<int> ids = {152};
        if (c.Esito != checkdata::EV_None)
            ids.push_back(339);
        report::TEsitoRelazione esito;
        const std::string t = RelazioneSCU(*e, base, "predalle.rtf", ids, false, esito);
        ASSERT_TRUE(esito.scritto);
        const std::string nota = "Solai di tipologie non calcolate come travi continue in c.a., NON VERIFICATI: 1 (predalle, " +
                                 piano + ").";
        EXPECT_EQ(t.find(nota) != std::string::npos, c.Esito == checkdata::EV_None) << t.substr(0, 3000);
        // The strip is in no result table of the slab chapter.
        for (const auto& r : DatiSCU(RigheSCU(t, " Verifica Solai.", "Verifiche a PressoTensoFlessione"), 14, 3))
            EXPECT_NE(r[0], "1");
        const bool capitolo = t.find(" Verifica Solai Predalle") != std::string::npos;
        EXPECT_EQ(capitolo, c.Esito != checkdata::EV_None);
        if (capitolo) {
            EXPECT_NE(t.find("- IMPALCATO " + piano + " - SOLAIO 1 - Nome Sezione: Predalle 4+16+4"), std::string::npos);
            EXPECT_NE(t.find("Esito della verifica: NON VERIFICATO"), std::string::npos);
            EXPECT_NE(t.find("Modello strutturale in fase di getto"), std::string::npos);
        }
    }
}

// A strip the floor module calculated but could not check (a composite
// floor lacking its connectors), and one whose check failed for a datum it
// lacked (panels without bars): the annex prints each outcome with the
// reason the check run stored with the element, read back from the entry
// beside the records.
TEST(RelazioneSolaiCarichi, MotivoDelModuloSolaiNellAllegato)
{
    auto& e = EsempioSCU();
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    struct TRipristina {
        std::vector<nubrel::TTipoSolaio>& t;
        std::vector<nubrel::TTipoSolaio> v;
        ~TRipristina() { t = v; }
    } rip{tipi, tipi};
    struct TCaso {
        uint8_t Tipo, Esito;
        int Paragrafo;
        const char *Nome, *Titolo, *Esito1, *Motivo;
    };
    const TCaso casi[] = {
        {13, checkdata::EV_None, 1121, "legnocls", " Verifica Solai in Legno",
         "Elemento NON VERIFICATO: calcolato dal modulo solai, verifiche non eseguite.",
         "Solaio composto legno-calcestruzzo: dati mancanti (interasse dei connettori, diametro dei connettori)."},
        {6, checkdata::EV_KO, 339, "predalle", " Verifica Solai Predalle", "Esito della verifica: NON VERIFICATO",
         "tipologia del solaio senza armature dei pannelli: verifica a flessione non eseguibile"}};
    const auto nomeTmp = checkdata::NomeFileTmp();
    struct TRipristinaNome {
        fs::path n;
        ~TRipristinaNome() { checkdata::ImpostaNomeFileTmp(n); }
    } ripNome{nomeTmp};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        auto t = rip.v[0];
        t.Solaio.Tipo = c.Tipo;
        t.Solaio.Nome = std::string("Tipo ") + c.Nome;
        tipi = rip.v;
        tipi.push_back(t);
        auto rec = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(fs::path(e->Base + ".SolaiTC"));
        ASSERT_GE(rec.size(), 2u);
        const std::string base = CopiaCartellaSCU(e->Base, std::string("report_solai_motivo_") + c.Nome);
        fs::remove(base + ".StcRis");
        auto& r = rec[0];
        r.NumMaterSolaio = static_cast<uint8_t>(tipi.size());
        r.TipoSolaio = c.Tipo;
        r.EsitoVerifica = c.Esito;
        // The entry as the check run stores it, the module's model first.
        checkdata::ImpostaNomeFileTmp(base);
        pendrel::TModuloPendrel modulo;
        const auto modello = modulo.CreaModello();
        checkdata::TSolaioMemorizzato dati;
        dati.Messaggio = c.Motivo;
        r.Set_Risultati_Pendrel(*modello, dati);
        ASSERT_EQ(r.IndStream, 0);
        // A second strip of the kind with no entry: its outcome alone.
        auto& s = rec[1];
        s.NumMaterSolaio = r.NumMaterSolaio;
        s.TipoSolaio = c.Tipo;
        s.EsitoVerifica = checkdata::EV_KO;
        s.IndStream = -1;
        checkdata::ScriviFileRecord(fs::path(base + ".SolaiTC"), rec);
        report::TEsitoRelazione esito;
        const std::string testo = RelazioneSCU(*e, base, std::string(c.Nome) + ".rtf", {c.Paragrafo}, false, esito);
        ASSERT_TRUE(esito.scritto);
        const auto a = testo.find(c.Titolo);
        ASSERT_NE(a, std::string::npos) << testo.substr(0, 3000);
        const std::string capitolo = testo.substr(a);
        const auto p1 = capitolo.find(" - SOLAIO 1 - Nome Sezione: Tipo ");
        const auto p2 = capitolo.find(" - SOLAIO 2 - Nome Sezione: Tipo ");
        ASSERT_NE(p1, std::string::npos);
        ASSERT_NE(p2, std::string::npos);
        const std::string b1 = capitolo.substr(p1, p2 - p1), b2 = capitolo.substr(p2, 400);
        EXPECT_NE(b1.find(c.Esito1), std::string::npos) << b1;
        EXPECT_NE(b1.find(std::string("Motivo: ") + c.Motivo), std::string::npos) << b1;
        EXPECT_NE(b2.find("Esito della verifica: NON VERIFICATO"), std::string::npos) << b2;
        EXPECT_EQ(b2.find("Motivo:"), std::string::npos) << b2;
        fs::remove_all(fs::path(base).parent_path());
    }
}
