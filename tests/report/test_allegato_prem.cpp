// The lattice-beam (PREM) deflection annex: the correction factor of the
// first-phase deflection by hand (riferimenti/frecce_prem.py) and the annex
// of a small calculated model with a self-supporting and a propped lattice
// beam, read back against the first-phase calculation.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/UScriviRelazione.h"
#include "report/annexes/URelazione_AllegatoPREM.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;

namespace {

std::string FmtPREM(const char* f, double x)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), x); // the report's "%f": two decimals
    return b;
}

vantor2::TSezione RettangoloPREM(const std::string& nome, float b, float h)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = nome;
    s.NumMateriale = 1;
    s.D[1] = b;
    s.D[2] = h;
    return s;
}

// One storey of 300 cm on columns 30x30 at grid lines 1 (0, 0), 2 (600, 0),
// 3 (900, 0) and 4 (600, 500); beam 1-2 a lattice beam 'Z' (slab 30 cm,
// 30 cm wide) of the self-supporting type 1 carrying a 4 m slab of
// 300 daN/m², beam 2-3 the same section of the propped type 2, beam 2-4 a
// concrete beam 30x50.
void CreaModelloPREM(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    const int pil = m.AggiungiTipologia(RettangoloPREM("P30x30", 30, 30));
    const int tra = m.AggiungiTipologia(RettangoloPREM("T30x50", 30, 50));
    vantor2::TSezione z;
    z.Forma = 'Z';
    z.Nome = "PREM 30x30";
    z.NumMateriale = 1;
    z.NumMateriale2 = 1;
    z.SottoTipoZ = 0;
    z.E[1] = 30;
    z.E[2] = 10;
    z.E[6] = 30;
    z.NumTipologiaPREM = 1;
    const int prem = m.AggiungiTipologia(z);
    z.Nome = "PREM puntellata";
    z.NumTipologiaPREM = 2;
    const int puntellata = m.AggiungiTipologia(z);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {600.0f, 0.0f}, {900.0f, 0.0f}, {600.0f, 500.0f}})
        m.AggiungiFiloFisso(x, y);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        nubrel::TTipoPREM t;
        t.Nome = "Autoportante";
        t.DiamCorrenteSup = 2.0f;
        t.DiamCorrenteInf = 1.6f;
        d.TipiPREM.push_back(t);
        t.Nome = "Puntellata";
        t.NonAutoportante = 1;
        t.Categoria = 1;
        d.TipiPREM.push_back(t);
        nubrel::TTipoSolaio ts;
        ts.Numero = 1;
        ts.Solaio.PesoProprio = 300;
        d.TipiSolaio.push_back(ts);
    });
    nubrel::TCarico c;
    c.Filo1 = 1;
    c.Filo2 = 2;
    c.Tipo = 5;
    c.TipoSolaio1 = 1;
    c.LuceDx = 400;
    m.InserisciCarico(c, 1);
    for (int f : {1, 2, 3, 4}) {
        m.InserisciPilastro(f, 1, pil, false);
        m.GestioneNodi.setVincoliEsterni(0, f, 63);
    }
    m.InserisciTrave(1, 2, 1, prem);
    m.InserisciTrave(2, 3, 1, puntellata);
    m.InserisciTrave(2, 4, 1, tra);
}

esempio_test::TEsempioCalcolato& EsempioPREM()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return *e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_prem", CreaModelloPREM);
    if (!e->Riuscito)
        return *e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    // The report reads the spans' records only after a check run.
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return *e;
}

std::string RelazionePREM(esempio_test::TEsempioCalcolato& e, const std::string& nome, report::TEsitoRelazione& esito,
                          bool offerto = true)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "prem");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    EXPECT_EQ(report::NodiAlberoParagrafi[1784] != 0, offerto);
    if (offerto)
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[1784], true);
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

// The rows of the first table after `etichetta`, cells split at '|'.
std::vector<std::vector<std::string>> RighePREM(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

} // namespace

// X = max(40 (H - A - B) / L, 1), uz = X min(a, b, c): the figures of
// riferimenti/frecce_prem.py.
TEST(AllegatoPREM, FattoreCorrettivo)
{
    struct Caso {
        float a, b, c, L, H, A, B;
        const char* X;
        const char* uz;
    };
    const Caso casi[] = {
        {0, 0, 0, 6000, 300, 30, 20, "1.67", "0.000"},      // H 30 cm, A 3, B 2, span 600 cm
        {0, 0, 0, 20000, 300, 0, 0, "1.00", "0.000"},       // slender: 40 * 300 / 20000 = 0.6
        {0, 0, 0, 1, 300, 0, 0, "1.00", "0.000"},           // span 1 mm: no division
        {0, 0, 0, 0, 300, 0, 0, "1.00", "0.000"},           // no span
        {0, -0.5f, 0, 6000, 300, 30, 20, "1.67", "-0.833"}, // least of 0, -0.5, 0 by 1.6666
        {-0.2f, 0.1f, -0.3f, 20000, 300, 0, 0, "1.00", "-0.300"},
    };
    for (const auto& k : casi) {
        float X = 0, uz = 0;
        report::FattoreCorrettivoFreccia(X, uz, k.a, k.b, k.c, k.L, k.H, k.A, k.B);
        EXPECT_EQ(FmtPREM("%1.2f", X), k.X) << k.L;
        EXPECT_EQ(FmtPREM("%1.3f", uz), k.uz) << k.L;
        EXPECT_GE(X, 1.0f);
    }
    float X = 0, uz = 0;
    report::FattoreCorrettivoFreccia(X, uz, 0, -0.5f, 0, 6000, 300, 30, 20);
    EXPECT_NEAR(X, 5.0f / 3.0f, 1e-6);
    EXPECT_NEAR(uz, -0.5f * 5.0f / 3.0f, 1e-6);
}

// The annex of the calculated model: the propped beam one row with "NO" and
// "-"; the self-supporting beam a row per solver member with the first-phase
// inertia and the amplified first-phase deflection.
TEST(AllegatoPREM, AllegatoDelModello)
{
    auto& e = EsempioPREM();
    ASSERT_TRUE(e.Riuscito);
    const std::string nomeFase1 = e.Base + calcrun::SuffissoCalcolo + calcrun::SuffissoPREM + "1";
    ASSERT_TRUE(fs::exists(nomeFase1));
    report::TEsitoRelazione esito;
    const std::string t = RelazionePREM(e, "prem.rtf", esito);
    EXPECT_TRUE(esito.saltati.empty());
    EXPECT_NE(t.find("ALLEGATO A - (Frecce Travi PREM)"), std::string::npos) << t;
    EXPECT_NE(t.find("DETERMINAZIONE DELLA FRECCIA DI PRIMA FASE CON FATTORE CORRETTIVO"), std::string::npos);
    const auto righe = RighePREM(t, "DETERMINAZIONE DELLA FRECCIA");
    ASSERT_GE(righe.size(), 3u) << t;
    EXPECT_EQ(righe[0][0], "Camp");
    EXPECT_EQ(righe[0][12], "uz [mm]");

    corlin::TDatiCalcoloSEF fase1;
    fase1.setNomeFileCalcolo(nomeFase1);
    corlin::TSefInput sef;
    fase1.GetSefInput(sef);
    const auto tipo = sef.TipiVerifica.empty() ? 0 : sef.TipiVerifica.front();
    // The columns come first in the storey's members: find beam 1-2 by its grid lines.
    int globPREM = 0;
    for (int g = 1; g <= e.Modello.GestioneAste.getNumElemsGlob(); ++g) {
        const auto a = e.Modello.GestioneAste.getAstaGlob(g);
        if (a.Filo1 == 1 && a.Filo2 == 2)
            globPREM = g;
    }
    ASSERT_GT(globPREM, 4);
    std::vector<int> pezzi;
    for (int k = 1; k <= sef.NumAste; ++k)
        if (sef.Aste[static_cast<std::size_t>(k)].AstaModello == globPREM)
            pezzi.push_back(k);
    ASSERT_FALSE(pezzi.empty());

    int autoportanti = 0, puntellate = 0;
    std::size_t r = 1;
    while (r < righe.size()) {
        const auto& c = righe[r];
        ASSERT_EQ(c.size(), 13u);
        if (c[6] == "NO") {
            ++puntellate;
            EXPECT_EQ(c[3], "2-3");
            EXPECT_EQ(c[5], "3000"); // 300 cm
            EXPECT_EQ(c[7], "C.A.");
            for (int q = 8; q < 13; ++q)
                EXPECT_EQ(c[static_cast<std::size_t>(q)], "-") << q;
            ++r;
            continue;
        }
        ASSERT_EQ(c[6], "SI");
        ++autoportanti;
        EXPECT_EQ(c[3], "1-2");
        EXPECT_EQ(c[5], "6000");
        EXPECT_EQ(c[7], "COMPOSTA");
        EXPECT_EQ(c[8], "300"); // the 30 cm slab of the sub-kind 0 section
        // X = max(40 * 300 / 6000, 1) = 2 (frecce_prem.py): the types keep
        // no height deductions.
        for (std::size_t p = 0; p < pezzi.size(); ++p) {
            ASSERT_LT(r + p, righe.size());
            const auto& d = righe[r + p];
            if (p > 0) {
                for (int q = 0; q < 9; ++q)
                    EXPECT_EQ(d[static_cast<std::size_t>(q)], "") << q;
            }
            const int k = pezzi[p];
            EXPECT_EQ(d[9], "1 - 2");
            EXPECT_EQ(d[10], FmtPREM("%1.2f", sef.Aste[static_cast<std::size_t>(k)].J1));
            EXPECT_GT(sef.Aste[static_cast<std::size_t>(k)].J1, 0.0);
            EXPECT_EQ(d[11], "2.00");
            const auto d1 = fase1.GetDefoAsta(k, 1, tipo);
            const auto d2 = fase1.GetDefoAsta(k, 2, tipo);
            double minimo = 1e30;
            for (std::size_t st : {0u, 4u, 8u})
                minimo = std::min(minimo, d1[st][5] + d2[st][5]);
            EXPECT_EQ(d[12], FmtPREM("%1.3f", 2.0 * minimo));
        }
        r += pezzi.size();
    }
    EXPECT_EQ(autoportanti, 1);
    EXPECT_EQ(puntellate, 1);
    // The concrete beam 2-4 is no lattice beam.
    for (const auto& c : righe)
        EXPECT_NE(c[3], "2-4");
}

// A damaged first-phase calculation or a missing span file: one line and
// the paragraph among the skipped ones, no table.
TEST(AllegatoPREM, FileMancantiODanneggiati)
{
    auto& e = EsempioPREM();
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(e.Base).parent_path();
    const fs::path campate = e.Base + ".Campate";
    const fs::path fase1 = e.Base + calcrun::SuffissoCalcolo + calcrun::SuffissoPREM + "1";
    fs::copy_file(campate, dir / "Campate.bak", fs::copy_options::overwrite_existing);
    fs::copy_file(fase1, dir / "Fase1.bak", fs::copy_options::overwrite_existing);

    // Without the span records the tree knows of no lattice beam and
    // leaves the annex out.
    fs::remove(campate);
    report::TEsitoRelazione esito;
    std::string t = RelazionePREM(e, "prem_senza_campate.rtf", esito, false);
    EXPECT_EQ(t.find("Frecce Travi PREM"), std::string::npos) << t;
    EXPECT_EQ(t.find("Tratto Asta|"), std::string::npos);
    fs::copy_file(dir / "Campate.bak", campate, fs::copy_options::overwrite_existing);

    fs::resize_file(fase1, fs::file_size(fase1) / 2);
    t = RelazionePREM(e, "prem_fase1_corto.rtf", esito);
    EXPECT_NE(t.find("Il file del calcolo di prima fase delle travi PREM è danneggiato o incompleto"),
              std::string::npos)
        << t;
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 1784);
    EXPECT_EQ(t.find("Tratto Asta|"), std::string::npos);
    fs::copy_file(dir / "Fase1.bak", fase1, fs::copy_options::overwrite_existing);

    // Restored: the table is back.
    t = RelazionePREM(e, "prem_ripristinato.rtf", esito);
    EXPECT_TRUE(esito.saltati.empty());
    EXPECT_NE(t.find("Tratto Asta|"), std::string::npos);
}
