// The member-check chapters of the report on the calculated example: the
// check records are written by the column and span checkers themselves,
// and the report must print what the records hold. The reference ratios
// are those of the checkers' own hand references (tests/checks/riferimenti/
// colonna_ca.py and campata_ca.py: strip integration of the sections to
// NTC 2018 4.1.2.3.4 and the variable-strut shear of 4.1.2.3.5.2), so the
// figures printed here are tied to an independent calculation as well as to
// the records. The figures the report derives from them (units, the 30%
// brackets, MtR = S MtS): riferimenti/verifiche_relazione.py.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "report/members/URelazione_Verifiche_Interno.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Verifiche.h"

namespace fs = std::filesystem;

namespace {

// The column of the checkers' reference: 30 x 50 cm, 4 D20 and 2 D16,
// C25/30, B450C, clear length 250 cm; D8 ties at 100 mm pass (bending ratio
// 1.15946 at the ends), at 400 mm the shear fails (0.58935).
checks::TDatiColonnaCA ColonnaRiferimentoVer(float passo)
{
    checks::TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            in.Sezione.Ferri.push_back({x, y, 20, 20.f});
        in.Sezione.Ferri.push_back({x, 0, 16, 16.f});
    }
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 250;
    in.Ascisse = {0, 62.5f, 125, 187.5f, 250};
    auto caso = [](float N, float Mx, float My) { return checkdata::TCarichiSEZIONE{N, Mx, My, 2000, 6000, 0, 0, 0}; };
    in.Carichi = {{caso(0, 1.2e6f, 0), caso(80000, 3e5f, 1e5f)},
                  {caso(-10000, 2e5f, -2e5f)},
                  {caso(-10000, 2e5f, -2e5f)},
                  {caso(-10000, 2e5f, -2e5f)},
                  {caso(0, 1.2e6f, 0)}};
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    in.DiamStaffe = 8;
    in.PassiStaffe = {passo, passo, passo};
    return in;
}
constexpr double RapportoFlessioneColonna = 1.15946, RapportoTaglioColonnaKO = 0.58935;

// The span of the checkers' reference with 3 D20 on each face: 30 x 50 cm,
// clear length 600 cm; the end section fails at 0.71879.
checks::TDatiCampataCA CampataRiferimentoVer()
{
    checks::TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 600;
    const double Mi = -18e5, Mf = -22e5, M0 = 34e5, L = 600;
    for (int i = 0; i < 9; ++i) {
        const double x = 75.0 * i, u = x / L;
        const double M = Mi * (1 - u) + Mf * u + 4 * M0 * u * (1 - u);
        const double V = (Mf - Mi) / L + 4 * M0 * (1 - 2 * u) / L;
        in.Ascisse.push_back(float(x));
        checkdata::TListaCarichiSezione l;
        for (int j = 0; j < 8; ++j) {
            const double a = 1.0 - 0.125 * j;
            l.push_back({0, float(a * M), 0, 0, float(a * V), 0, 0, 0});
        }
        in.Carichi.push_back(l);
    }
    in.Inferiori = {3, 20};
    in.Superiori = {3, 20};
    return in;
}
constexpr double RapportoFlessioneCampataKO = 0.71879;
// Its stirrups, two legs D8 designed per zone: 180, 220, 170 mm, the
// smallest shear ratio 1.02643 (end zone).
constexpr double RapportoTaglioCampata = 1.02643;
// A span under V = 12 000 daN and T = 2 000 daNm all along: in its first
// zone D8 at 180 mm, cot θ = 2.5, shear and torsion ratio 1.03370.
constexpr double RapportoTorsioneCampata = 1.03370;

struct TEsempioVerificheRel {
    std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    int64_t colonnaOK = -1, colonnaKO = -1, campata = -1, campataTorsione = -1;
    checks::TEsitoColonnaCA esitoOK, esitoKO;
    checks::TEsitoCampataCA esitoCampata, esitoTorsione;
};

// One calculation and one check run for every test of this file.
TEsempioVerificheRel& EsempioVer()
{
    static std::unique_ptr<TEsempioVerificheRel> r;
    if (r)
        return *r;
    r = std::make_unique<TEsempioVerificheRel>();
    r->e = esempio_test::EsempioCondiviso("report_verifiche_membri");
    if (!r->e->Riuscito)
        return *r;
    auto& m = r->e->Modello;
    checkdata::ImpostaNomeFileTmp(r->e->Base);
    checks::GeneraElementiVerifiche(m, *r->e->Calcolo.GetPSefInput(), r->e->Calcolo, nullptr, 0);

    // Two columns of the ground storey and one elevation span, checked by
    // the checkers into their records.
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        const int64_t n = checkdata::TColonna::FileSize();
        for (int64_t i = 0; i < n && r->colonnaKO < 0; ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA)
                continue;
            c->Forma = u'R';
            const bool primo = r->colonnaOK < 0;
            checks::VerificaColonnaCA(ColonnaRiferimentoVer(primo ? 100.f : 400.f), *c,
                                      primo ? r->esitoOK : r->esitoKO);
            c->FileWrite(i);
            (primo ? r->colonnaOK : r->colonnaKO) = i;
        }
        checkdata::TColonna::FileChiudi();
    }
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        const int64_t n = checkdata::TCampata::FileSize();
        for (int64_t i = 0; i < n && r->campataTorsione < 0; ++i) {
            c->FileRead(i);
            if (c->Mater != checkdata::MatCA || c->Forma == u'F' || c->Piano < 1)
                continue;
            if (r->campata < 0) {
                checks::VerificaCampataCA(CampataRiferimentoVer(), *c, r->esitoCampata);
                r->campata = i;
            } else {
                // The span asks for its torsion check (as a member flagged
                // for it gives its span).
                auto in = CampataRiferimentoVer();
                in.Inferiori = in.Superiori = {};
                for (auto& l : in.Carichi)
                    for (auto& k : l)
                        k.V1 = 12000, k.T = 200000;
                c->Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::EseguiVerificaTorsione, true);
                checks::VerificaCampataCA(in, *c, r->esitoTorsione);
                r->campataTorsione = i;
            }
            c->FileWrite(i);
        }
        checkdata::TCampata::FileChiudi();
    }
    // As the check run leaves the model.
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *r;
}

// Every beam checked for torsion while a test writes its report, as the
// check preference asks.
bool TorsionePrimaVer = false;

void ContestoVer(esempio_test::TEsempioCalcolato& e, const std::vector<int>& paragrafi)
{
    auto& torsione = checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione;
    TorsionePrimaVer = torsione;
    torsione = true;
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "esempio");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    report::CombinazioniStampate.clear();
    // Only the paragraphs under test: the report stays short.
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : paragrafi)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
}

void LiberaContestoVer()
{
    checkdata::PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione = TorsionePrimaVer;
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
}

const std::vector<int> ParagrafiMembriVer = {106, 107, 108, 109, 110, 120, 121, 122, 123, 124};

// The table rows of the document whose first cell is `primo`, each row's
// cells in order, up to the next table or paragraph that is not a row.
std::vector<std::vector<std::string>> RigheConPrimaCella(const std::string& testo, const std::string& titolo,
                                                         const std::string& primo)
{
    std::vector<std::vector<std::string>> righe;
    std::istringstream s(testo.substr(testo.find(titolo) == std::string::npos ? 0 : testo.find(titolo)));
    std::string riga;
    bool dentro = false;
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t a = 0;
        for (std::size_t b; (b = riga.find('|', a)) != std::string::npos; a = b + 1)
            celle.push_back(riga.substr(a, b - a));
        if (!celle.empty() && celle[0] == primo)
            dentro = true;
        else if (!celle.empty() && !celle[0].empty())
            dentro = false;
        if (dentro)
            righe.push_back(celle);
    }
    return righe;
}

// MtR = S · MtS, with MtS = 2 000 daNm, as the table prints it.
std::string InteroVer2000(double s)
{
    char b[32];
    std::snprintf(b, sizeof b, "%1.0f", 2000.0 * s);
    return b;
}

} // namespace

TEST(VerificheRelazione, PilastriETraviStampanoRapportoEdEsitoDeiRecord)
{
    auto& r = EsempioVer();
    ASSERT_TRUE(r.e->Riuscito);
    ASSERT_GE(r.colonnaKO, 0);
    ASSERT_GE(r.campata, 0);
    // The checkers against their hand references.
    EXPECT_NEAR(r.esitoOK.CoeffFlessione, RapportoFlessioneColonna, 0.005 * RapportoFlessioneColonna);
    EXPECT_NEAR(r.esitoKO.CoeffTaglio, RapportoTaglioColonnaKO, 0.005 * RapportoTaglioColonnaKO);
    EXPECT_NEAR(r.esitoCampata.CoeffFlessione, RapportoFlessioneCampataKO, 0.005 * RapportoFlessioneCampataKO);

    ContestoVer(*r.e, ParagrafiMembriVer);
    // The failing span's figures in full, not the one line of the shortened
    // report of failed bending checks (on by default).
    report::ImpostazioniRelazione.RidottaNonSoddisfatta = false;
    for (int id : ParagrafiMembriVer)
        ASSERT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    const fs::path rtf = fs::path(r.e->Base).parent_path() / "verifiche.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    LiberaContestoVer();
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_NE(t.find(" Verifica Aste."), std::string::npos);
    EXPECT_NE(t.find(" Verifiche Pilastri in C.A.."), std::string::npos);
    EXPECT_NE(t.find(" Verifiche SLV - Flessione Composta"), std::string::npos);
    EXPECT_NE(t.find(" Verifiche SLV - Taglio."), std::string::npos);
    EXPECT_NE(t.find(" Verifiche Travi di Elevazione in C.A. ."), std::string::npos);
    EXPECT_EQ(t.find("non eseguite"), std::string::npos);

    // The records as the checkers left them, read through the record struct.
    checkdata::ImpostaNomeFileTmp(r.e->Base);
    auto col = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    col->FileRead(r.colonnaOK);
    const auto pf = col->Mat_CA.PreFle(0);
    float sRecord[3];
    for (std::size_t k = 0; k < 3; ++k)
        sRecord[k] = pf.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * k + 24);
    const uint8_t esitoRecordOK = col->EsitoVerifica;
    const int pianoOK = col->Piano;
    col->FileRead(r.colonnaKO);
    const uint8_t esitoRecordKO = col->EsitoVerifica;
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(esitoRecordOK, checkdata::EV_OK);
    EXPECT_EQ(esitoRecordKO, checkdata::EV_KO);

    // Bending: three sections, head, middle, foot; S as stored, to two
    // decimals; the governing one is the reference ratio.
    {
        const auto righe = RigheConPrimaCella(t, "Flessione Composta", std::to_string(r.colonnaOK + 1));
        ASSERT_GE(righe.size(), 3u);
        const char* pos[3] = {"Testa", "Mezzeria", "Piede"};
        double minimo = 1e30;
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(righe[k].size(), 22u);
            EXPECT_EQ(righe[k][7], pos[k]);
            const double s = std::atof(righe[k][20].c_str());
            EXPECT_NEAR(s, sRecord[2 - k], 0.005) << k;
            EXPECT_EQ(righe[k][21], s >= 1 ? "V" : "NV");
            minimo = std::min(minimo, s);
        }
        EXPECT_NEAR(minimo, RapportoFlessioneColonna, 0.005 * RapportoFlessioneColonna);
        EXPECT_NEAR(minimo, r.esitoOK.CoeffFlessione, 0.005);
        EXPECT_EQ(righe[0][2], r.e->Modello.DatiGenModello.getNomePiano(pianoOK));
    }
    // Shear: the failing column's blocks, its governing ratio and "NV".
    {
        const auto righe = RigheConPrimaCella(t, "Taglio.", std::to_string(r.colonnaKO + 1));
        ASSERT_EQ(righe.size(), 3u);
        double minimo = 1e30;
        for (const auto& c : righe) {
            ASSERT_EQ(c.size(), 20u);
            minimo = std::min({minimo, std::atof(c[17].c_str()), std::atof(c[18].c_str())});
            EXPECT_EQ(c[12], "8");
            EXPECT_EQ(c[15], "40"); // 400 mm
        }
        EXPECT_NEAR(minimo, RapportoTaglioColonnaKO, 0.005 * RapportoTaglioColonnaKO);
        EXPECT_NEAR(minimo, r.esitoKO.CoeffTaglio, 0.005);
        EXPECT_EQ(righe.front()[19], "NV");
        // The passing column's blocks pass.
        const auto ok = RigheConPrimaCella(t, "Taglio.", std::to_string(r.colonnaOK + 1));
        ASSERT_EQ(ok.size(), 3u);
        for (const auto& c : ok)
            EXPECT_EQ(c[19], "V");
    }
    // Beam bending: the span fails at its end section with the reference ratio.
    {
        const std::size_t travi = t.find("Verifiche Travi di Elevazione");
        ASSERT_NE(travi, std::string::npos);
        const auto righe = RigheConPrimaCella(t.substr(travi), "Tabella", std::to_string(r.campata + 1));
        ASSERT_EQ(righe.size(), 3u);
        double minimo = 1e30;
        bool ko = false;
        for (const auto& c : righe) {
            ASSERT_EQ(c.size(), 23u);
            minimo = std::min(minimo, std::atof(c[21].c_str()));
            ko = ko || c[22] == "NV";
        }
        EXPECT_NEAR(minimo, RapportoFlessioneCampataKO, 0.01);
        EXPECT_TRUE(ko);
        EXPECT_EQ(righe[2][7], "600"); // X of the end section
        // The governing moments of the start, middle and end sections
        // (riferimenti/verifiche_relazione.py).
        EXPECT_EQ(righe[0][13], "-18000");
        EXPECT_EQ(righe[1][13], "14000");
        EXPECT_EQ(righe[2][13], "-22000");
    }
    // Beam shear: three zones, the designed spacings and the governing ratio.
    {
        const std::size_t taglio = t.find(" Verifiche SLV - Taglio", t.find("Verifiche Travi di Elevazione"));
        ASSERT_NE(taglio, std::string::npos);
        const auto righe = RigheConPrimaCella(t.substr(taglio), "Tabella", std::to_string(r.campata + 1));
        ASSERT_EQ(righe.size(), 3u);
        const char* blocchi[3] = {"Ini", "Med", "fin"};
        const char* passi[3] = {"18", "22", "17"};
        double minimo = 1e30;
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(righe[k].size(), 20u);
            EXPECT_EQ(righe[k][6], blocchi[k]);
            EXPECT_EQ(righe[k][15], passi[k]);
            EXPECT_EQ(righe[k][19], "V");
            minimo = std::min(minimo, std::atof(righe[k][17].c_str()));
        }
        EXPECT_NEAR(minimo, RapportoTaglioCampata, 0.006);
        EXPECT_NEAR(minimo, r.esitoCampata.CoeffTaglio, 0.006);
    }
    // Beam torsion: the torque and the ratio of the span under torsion.
    {
        const std::size_t torsione = t.find(" Verifiche SLV - Torsione.");
        ASSERT_NE(torsione, std::string::npos);
        const std::string parte = t.substr(torsione);
        // The span without torque: no demand, "-" and "V".
        const auto senza = RigheConPrimaCella(parte, "Tabella", std::to_string(r.campata + 1));
        ASSERT_EQ(senza.size(), 3u);
        for (const auto& c : senza) {
            EXPECT_EQ(c[12], "-");
            EXPECT_EQ(c[13], "V");
        }
        const auto righe = RigheConPrimaCella(parte, "Tabella", std::to_string(r.campataTorsione + 1));
        ASSERT_EQ(righe.size(), 3u);
        ASSERT_EQ(righe[0].size(), 14u);
        EXPECT_EQ(righe[0][7], "Ini");
        EXPECT_EQ(righe[0][6], "2.5");
        EXPECT_EQ(righe[0][10], "2000");
        EXPECT_NEAR(std::atof(righe[0][12].c_str()), RapportoTorsioneCampata, 0.005);
        EXPECT_EQ(righe[0][11], InteroVer2000(RapportoTorsioneCampata));
        EXPECT_EQ(righe[0][13], "V");
        // The longitudinal steel is not kept by the record: no number for it.
        EXPECT_EQ(righe[0][9], "-");
    }
    // No negative zero anywhere in the tables.
    EXPECT_EQ(t.find("|-0|"), std::string::npos);
    EXPECT_EQ(t.find("\n-0|"), std::string::npos);

    // LibreOffice reads the document, when it is installed.
    if (std::system("command -v libreoffice >/dev/null 2>&1") == 0) {
        const fs::path dir = fs::path(r.e->Base).parent_path();
        const std::string cmd = "cd '" + dir.string() +
                                "' && HOME='" + dir.string() + "' timeout 120 libreoffice --headless --convert-to pdf "
                                "verifiche.rtf >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(fs::exists(dir / "verifiche.pdf"));
        if (const char* copia = std::getenv("MOVRA_COPIA_RELAZIONE_VERIFICHE"))
            fs::copy_file(dir / "verifiche.pdf", copia, fs::copy_options::overwrite_existing);
    }
}

TEST(VerificheRelazione, RecordMancantiOObsoletiDannoUnaRigaENessunaTabella)
{
    auto& r = EsempioVer();
    ASSERT_TRUE(r.e->Riuscito);
    const fs::path dir = fs::path(r.e->Base).parent_path();
    const fs::path colonne = r.e->Base + ".Colonne", campate = r.e->Base + ".Campate";
    const fs::path salvaColonne = dir / "Colonne.bak";
    fs::copy_file(colonne, salvaColonne, fs::copy_options::overwrite_existing);

    // The settings window builds its chapter tree on the records as they
    // are; the records change before the report is written.
    auto scrivi = [&](const std::string& nome, const std::function<void()>& cambia) {
        ContestoVer(*r.e, ParagrafiMembriVer);
        for (int id : ParagrafiMembriVer)
            EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        cambia();
        const auto esito = report::CreaRelazioneSuFile(dir / nome);
        LiberaContestoVer();
        EXPECT_TRUE(esito.scritto);
        return std::make_pair(TestoDocumentoRtf(dir / nome), esito);
    };

    // Missing column records: the two column chapters say so, no table; the
    // beams are still printed.
    {
        const auto [t, esito] = scrivi("mancanti.rtf", [&] { fs::remove(colonne); });
        const std::string riga = "Verifiche dei pilastri non eseguite: eseguire le verifiche prima di creare la relazione.";
        std::size_t n = 0;
        const std::string capitoli = CapitoliDelDocumento(t);
        for (std::size_t p = capitoli.find(riga); p != std::string::npos; p = capitoli.find(riga, p + 1))
            ++n;
        EXPECT_EQ(n, 2u);
        EXPECT_EQ(t.find("Pilastro|"), std::string::npos);
        EXPECT_NE(t.find("Camp|"), std::string::npos);
        int saltati = 0;
        for (const auto& s : esito.saltati)
            saltati += s.id == 109 || s.id == 110;
        EXPECT_EQ(saltati, 2);
        EXPECT_FALSE(fs::exists(colonne)); // nothing created in its place
    }
    fs::copy_file(salvaColonne, colonne, fs::copy_options::overwrite_existing);

    // Column records whose checks were never run (as the generation leaves
    // them): the same line, no empty table.
    {
        const auto [t, esito] = scrivi("non_verificati.rtf", [&] {
            checkdata::ImpostaNomeFileTmp(r.e->Base);
            checkdata::TColonna::FileApri(false);
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t i : {r.colonnaOK, r.colonnaKO}) {
                c->FileRead(i);
                c->AzzeraRisultatiVerifiche();
                c->FileWrite(i);
            }
            checkdata::TColonna::FileChiudi();
        });
        EXPECT_NE(t.find("Verifiche dei pilastri non eseguite"), std::string::npos);
        EXPECT_EQ(t.find("Pilastro|"), std::string::npos);
        EXPECT_NE(t.find("Camp|"), std::string::npos);
    }
    fs::copy_file(salvaColonne, colonne, fs::copy_options::overwrite_existing);

    // Records of another calculation: the calculation was repeated after
    // the checks, as the check run's stamp tells.
    {
        std::optional<esempio_test::TCalcoloRipetuto> ripetuto;
        const auto [t, esito] = scrivi("obsoleti.rtf", [&] { ripetuto.emplace(r.e->Base, r.e->Modello); });
        ripetuto.reset();
        EXPECT_NE(t.find("Le verifiche dei pilastri sono precedenti alle ultime modifiche del modello o del calcolo"),
                  std::string::npos);
        EXPECT_NE(t.find("Le verifiche delle travi sono precedenti"), std::string::npos);
        EXPECT_EQ(t.find("Pilastro|"), std::string::npos);
        EXPECT_EQ(t.find("Camp|"), std::string::npos);
    }
    // A column of a storey built over an existing one: its foot section
    // shows the stored force with the analysis value in brackets, and the
    // chapter closes with the note of the design code.
    {
        const fs::path salva = dir / "Colonne.amp";
        const auto [t, esito] = scrivi("incrementati.rtf", [&] {
            fs::copy_file(colonne, salva, fs::copy_options::overwrite_existing);
            checkdata::ImpostaNomeFileTmp(r.e->Base);
            checkdata::TColonna::FileApri(false);
            auto c = std::make_unique<checkdata::TColonna>();
            c->FileRead(r.colonnaOK);
            c->AmplSollSovrElev = true;
            c->FileWrite(r.colonnaOK);
            checkdata::TColonna::FileChiudi();
        });
        fs::copy_file(salva, colonne, fs::copy_options::overwrite_existing);
        fs::remove(salva);
        const auto righe = RigheConPrimaCella(t, "Flessione Composta", std::to_string(r.colonnaOK + 1));
        ASSERT_GE(righe.size(), 3u);
        // 12 000 daNm stored, 12 000 / 1.3 = 9 231 from the analysis.
        EXPECT_EQ(righe[2][7], "Piede");
        EXPECT_EQ(righe[2][12], "-12000 (-9231)*");
        EXPECT_EQ(righe[0][12].find('*'), std::string::npos);
        EXPECT_NE(t.find("* Sollecitazioni incrementate del 30% nel rispetto del punto 7.8.5 del D.M. 17/01/2018."),
                  std::string::npos);
        // The shear blocks of the column carry the increase too.
        const auto taglio = RigheConPrimaCella(t, "Taglio.", std::to_string(r.colonnaOK + 1));
        ASSERT_EQ(taglio.size(), 3u);
        EXPECT_NE(taglio[0][8].find(")*"), std::string::npos);
    }

    // A model changed after its calculation.
    {
        auto& stato = r.e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo;
        const auto prima = stato;
        stato = 1;
        report::ImpostaContestoRelazione(r.e->Modello, r.e->Calcolo.GetPSefInput(), r.e->Base, "esempio");
        EXPECT_EQ(report::StatoRecordVerifiche(r.e->Modello, ".Colonne"), report::TStatoRecordVerifiche::Obsoleti);
        stato = prima;
        EXPECT_EQ(report::StatoRecordVerifiche(r.e->Modello, ".Colonne"), report::TStatoRecordVerifiche::Validi);
        LiberaContestoVer();
    }
    fs::remove(salvaColonne);
}

// A safety factor that is not a number was produced by no check: the
// tables print it failed, never "V".
TEST(VerificheRelazione, FattoreNonNumericoNonSoddisfatto)
{
    EXPECT_FALSE(report::CoeffSoddisfatto(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(report::CoeffSoddisfatto(0.999f));
    EXPECT_TRUE(report::CoeffSoddisfatto(1.0f));
    EXPECT_TRUE(report::CoeffSoddisfatto(100000.0f));
}
