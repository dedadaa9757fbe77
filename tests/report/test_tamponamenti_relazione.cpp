// The infill annex of the report on a small frame after its check run: each
// panel's figures as its record holds them (the forces, periods, weights and
// resistances the check stored), a failed piece printed "NV", and records
// older than the calculation giving one line and no table.
#include <optional>
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Flussi.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "report/members/URelazione_Tamponamenti.h"

namespace fs = std::filesystem;

namespace {

// One bay 5.00 × 4.50 m, two storeys of 3.20 m, columns 40×40, beams 30×50,
// hollow blocks 25 cm, 250 daN/m²: a confined panel on the foundation beam
// 1-2, one on the first-floor beam 1-3 closed by the roof beam, and one on
// the first floor from line 1 to line 4 that no beam closes (a parapet).
void CreaTelaioTamponatoRel(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    const float bx = 500, by = 450, h = 320;
    const int nPiani = 2;
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione pil;
    pil.Forma = 'R';
    pil.Nome = "Pilastro 40x40";
    pil.NumMateriale = 1;
    pil.NumMateriale2 = 1;
    pil.D[1] = 40;
    pil.D[2] = 40;
    const int tPil = m.AggiungiTipologia(pil);
    vantor2::TSezione tra = pil;
    tra.Nome = "Trave 30x50";
    tra.D[1] = 30;
    tra.D[2] = 50;
    const int tTra = m.AggiungiTipologia(tra);
    nubrel::TTipoTamponamento tip;
    tip.Nome = "Forati 25";
    tip.Peso = 250;
    tip.Spessore = 25;
    tip.ModuloElastico = 45000;
    tip.ClasseMalta = 2;
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.DatiGeneraliInseriti = 1;
        nubrel::SitoEsempio(d.Sito, nubrel::TGrigliaPericolosita::Default());
        d.Sito.q0 = 3.9f;
        d.Sito.qX = d.Sito.qY = 2.5f;
        d.TipiSolaio = {nubrel::SolaioEsempio()};
        d.TipiTamponamento = {tip};
    }, {1, 2});
    for (int s = 1; s <= nPiani; ++s)
        m.ImpostaPiano(s, "Piano " + std::to_string(s), h);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(bx, 0);
    m.AggiungiFiloFisso(0, by);
    m.AggiungiFiloFisso(bx, by);
    m.AggiungiTelaio({1, 2});
    m.AggiungiTelaio({3, 4});
    m.AggiungiTelaio({1, 3});
    m.AggiungiTelaio({2, 4});
    const int travi[4][2] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}};
    for (int s = 0; s <= nPiani; ++s) {
        if (s > 0)
            for (int f = 1; f <= 4; ++f)
                m.InserisciPilastro(f, s, tPil, false);
        for (const auto& t : travi)
            m.InserisciTrave(t[0], t[1], s, tTra, false);
        m.terminaGruppoOpInput(nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Aste,
                                                              nubrel::CodiceOperazione::CreatiPiu));
    }
    for (int f = 1; f <= 4; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2 | 4 | 8 | 16 | 32, f == 4);
    for (int s = 1; s <= nPiani; ++s) {
        m.InserisciSolaio(m.SolaiMaglie, {1, 2, 4, 3}, s, 1);
        for (const auto& t : {std::array<int, 2>{1, 2}, std::array<int, 2>{3, 4}}) {
            nubrel::TCarico c;
            c.Filo1 = t[0];
            c.Filo2 = t[1];
            c.Tipo = 5;
            c.TipoSolaio1 = c.TipoSolaio2 = 1;
            c.LuceDx = t[0] == 1 ? by : 0;
            c.LuceSx = t[0] == 3 ? by : 0;
            m.InserisciCarico(c, s);
        }
    }
    auto tamp = [&](int f1, int f2, int s) {
        nubrel::TCarico c;
        c.Filo1 = f1;
        c.Filo2 = f2;
        c.TipoTamponamento = 1;
        c.RapportoPieni = 1.0f;
        m.InserisciCarico(c, s);
    };
    tamp(1, 2, 0);
    tamp(1, 3, 1);
    tamp(1, 4, 1);
    m.SvuotaStoria();
}

std::unique_ptr<esempio_test::TEsempioCalcolato>& TelaioTampRel()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (e)
        return e;
    e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "report_tamponamenti", CreaTelaioTamponatoRel);
    if (!e->Riuscito)
        return e;
    auto& m = e->Modello;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(m, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseTamponamenti, false);
    m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return e;
}

// `prima` runs once the paragraph tree is built, before the report is written.
std::string TestoTampRel(esempio_test::TEsempioCalcolato& e, const std::string& nome, report::TEsitoRelazione* out,
                         const std::function<void()>& prima = {})
{
    // The records the test wrote, stamped as a check run leaves them.
    esempio_test::TimbraRecordProva(e.Base, e.Modello);
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "tamponamenti");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    const int nodo = report::NodiAlberoParagrafi[1081];
    if (nodo != 0)
        report::AlberoParagrafi.ImpostaSelezionato(nodo, true);
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    if (prima)
        prima();
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    if (out)
        *out = esito;
    return TestoDocumentoRtf(rtf);
}

// The rows of the first table after `titolo`, cells split.
std::vector<std::vector<std::string>> RigheTampRel(const std::string& testo, const std::string& titolo)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(titolo);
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

std::string F(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), v); // the report's "%f": two decimals
    return b;
}

checks::TRecordTamponamento RecordTampRel(const std::vector<uint8_t>& file, int k)
{
    const auto a = file.begin() + static_cast<std::ptrdiff_t>(k * checks::DimRecordTamponamento);
    return checks::LeggiRecordTamponamento(
        std::vector<uint8_t>(a, a + static_cast<std::ptrdiff_t>(checks::DimRecordTamponamento)));
}

const char* const TitoloSismicaTamp = "Si riportano i dati relativi alla verifica all’azione sismica";
const char* const TitoloAzioniTamp = "Si riportano, per il caso in esame, le azioni sismiche per ogni pannello:";

} // namespace

TEST(RelazioneTamponamenti, FiltroECategorie)
{
    using namespace report;
    const std::array<std::array<bool, 2>, 4> attesi{{{true, true}, {true, false}, {false, true}, {false, false}}};
    for (int filtro = 0; filtro < 4; ++filtro) {
        EXPECT_EQ(FiltroEsitoPannello(filtro, 0), attesi[std::size_t(filtro)][0]) << filtro;
        EXPECT_EQ(FiltroEsitoPannello(filtro, 9), attesi[std::size_t(filtro)][1]) << filtro;
    }
    EXPECT_EQ(DescrizioneCategoriaSuolo(1), "A");
    EXPECT_EQ(DescrizioneCategoriaSuolo(5), "E");
    EXPECT_EQ(DescrizioneCategoriaSuolo(6), "");  // S1-S2 has no simplified coefficient
    EXPECT_EQ(DescrizioneCategoriaTopografica(4), "T4");
    EXPECT_EQ(DescrizioneCategoriaTopografica(0), "");
}

// Every printed figure of every piece is its record's; the parapet's
// behaviour factor is 1 and its mid-height moment "-".
TEST(RelazioneTamponamenti, ValoriDeiRecord)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    const auto file = vantor::CaricaFile(e->Base + ".Tamponamenti");
    ASSERT_EQ(file.size(), 3 * checks::DimRecordTamponamento);
    report::TEsitoRelazione esito;
    const std::string testo = TestoTampRel(*e, "tamponamenti.rtf", &esito);
    ASSERT_NE(testo.find("VERIFICA FUORI PIANO DI PANNELLI DI TAMPONAMENTO"), std::string::npos) << testo;
    EXPECT_NE(testo.find("ALLEGATO A - (Verifica Tamponamenti)"), std::string::npos);
    EXPECT_NE(testo.find("- Suolo\t\t= "), std::string::npos);
    const auto azioni = RigheTampRel(testo, TitoloAzioniTamp);
    const auto sismica = RigheTampRel(testo, TitoloSismicaTamp);
    const auto hk = RigheTampRel(testo, "Si riportano i dati relativi alla verifica ai carichi orizzontali Hk");
    ASSERT_GE(azioni.size(), 4u) << testo;
    ASSERT_EQ(azioni.size(), sismica.size());
    ASSERT_EQ(azioni.size(), hk.size());
    const double H = e->Modello.DatiGenModello.getQuotaPiano(2) - e->Modello.DatiGenModello.getQuotaPiano(0);
    std::size_t riga = 1;
    bool parapetto = false;
    for (int k = 0; k < 3; ++k) {
        const auto r = RecordTampRel(file, k);
        ASSERT_NE(r.Esito, 0) << k;
        for (std::size_t i = 0; i < r.Risultati.size(); ++i, ++riga) {
            ASSERT_LT(riga, azioni.size());
            const auto& p = r.Risultati[i];
            const auto& a = azioni[riga];
            const auto& s = sismica[riga];
            ASSERT_EQ(a.size(), 13u);
            ASSERT_EQ(s.size(), 15u);
            if (i == 0) {
                EXPECT_EQ(a[0], std::to_string(r.NumGlobale));
                EXPECT_EQ(a[1], std::to_string(r.Filo1));
                EXPECT_EQ(a[2], std::to_string(r.Filo2));
                EXPECT_EQ(a[3], std::to_string(r.Piano));
            } else {
                EXPECT_EQ(a[0], "");
            }
            EXPECT_EQ(a[4], std::to_string(i + 1));
            EXPECT_EQ(a[5], F("%.2f", p.Y));
            EXPECT_EQ(a[6], F("%.0f", H));
            EXPECT_EQ(a[7], F("%.3f", p.Ta));
            EXPECT_EQ(a[8], F("%.3f", p.T1));
            EXPECT_EQ(a[9], F("%.2f", p.W));
            const double qa = p.Parapetto ? 1 : 2;
            EXPECT_EQ(a[10], F("%.0f", qa));
            EXPECT_EQ(a[11], F("%.3f", qa * p.Fa / p.W));
            EXPECT_EQ(a[12], F("%.2f", p.Fa));
            EXPECT_EQ(s[6], F("%.0f", p.s));
            EXPECT_EQ(s[7], F("%.0f", p.Lc));
            EXPECT_EQ(s[8], F("%.1f", p.fk / 2.0));
            EXPECT_EQ(s[9], F("%.1f", p.Rig_Mu_P));
            EXPECT_EQ(s[10], p.Parapetto ? " - " : F("%.1f", p.Rig_Mu_M));
            EXPECT_EQ(s[11], F("%.1f", p.Rig_Fu));
            EXPECT_EQ(s[12], F("%.1f", p.Fa));
            EXPECT_EQ(s[13], F("%.2f", p.Cs));
            EXPECT_EQ(s[14], p.Cod != 0 ? "NV" : "V");
            const auto& h = hk[riga];
            ASSERT_EQ(h.size(), 15u);
            EXPECT_EQ(h[8], F("%.1f", p.fk / 3.0));
            EXPECT_EQ(h[9], F("%.1f", p.Rig_Mu_P_Hk));
            EXPECT_EQ(h[11], F("%.1f", p.Rig_Fu_Hk));
            EXPECT_EQ(h[12], F("%.1f", p.Hk));
            // A piece without a load under Hk was not checked for it.
            const bool hkCalcolato = p.Cs_Hk < checks::CsNonCalcolato;
            EXPECT_EQ(h[13], hkCalcolato ? F("%.2f", p.Cs_Hk) : "-");
            EXPECT_EQ(h[14], p.Cod_Hk != 0 ? "NV" : hkCalcolato ? "V" : "-");
            parapetto = parapetto || p.Parapetto;
        }
    }
    EXPECT_EQ(riga, azioni.size());
    EXPECT_TRUE(parapetto);
    EXPECT_NE(testo.find("ipotizzando lo schema a mensola"), std::string::npos);
}

// The typology of chapter 4 with its one layer, connected, its unit weight
// the panel's weight over its thickness: 250 daN/m² / 0.25 m = 1000 daN/m³
// (riferimenti/tamponamenti_strato.py).
TEST(RelazioneTamponamenti, TipologiaConIlSuoStrato)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    report::TEsitoRelazione esito;
    const std::string testo = TestoTampRel(*e, "tamponamenti_tipologie.rtf", &esito);
    const auto a = testo.find("4. Tipologie di pannelli presenti");
    ASSERT_NE(a, std::string::npos) << testo;
    EXPECT_NE(testo.find("- Pannelli rigidamente connessi", a), std::string::npos);
    const auto righe = RigheTampRel(testo.substr(a), "Pannello Tipo 1");
    ASSERT_EQ(righe.size(), 2u) << testo.substr(a);
    EXPECT_EQ(righe[0], (std::vector<std::string>{"Strato", "Descrizione", "Spessore [cm]", "Peso [daN/m³]", "Connesso"}));
    EXPECT_EQ(righe[1], (std::vector<std::string>{"1", "Forati 25", "25.0", "1000.00", "SI"}));
    EXPECT_LT(testo.find("Pannello Tipo 1", a), testo.find("5. Verifica pannelli rigidamente connessi", a));
    // The mortar by its class and the strengths the checks took: this
    // typology gives neither fm nor fbk (M5 of NTC 2018 Table 11.10.III:
    // 50 daN/cm²; fbk = E/1000 = 45).
    EXPECT_NE(testo.find("Tipo malta\t\t= M5\n", a), std::string::npos) << testo.substr(a, 800);
    EXPECT_NE(testo.find(")\t= 50.00 daN/cm² (non data: quella della classe)", a), std::string::npos);
    EXPECT_NE(testo.find(")\t= 45.00 daN/cm² (non data: E/1000)", a), std::string::npos);
    EXPECT_EQ(testo.find("Classe malta", a), std::string::npos);

    // Given, they are printed as they are.
    auto& tipi = e->Modello.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    const auto tipiPrima = tipi;
    tipi[0].ClasseMalta = 3;
    tipi[0].ResistenzaMalta = 120;
    tipi[0].ResistenzaBlocchi = 100;
    const std::string dati = TestoTampRel(*e, "tamponamenti_tipologie_resistenze.rtf", nullptr);
    tipi = tipiPrima;
    const auto b = dati.find("4. Tipologie di pannelli presenti");
    ASSERT_NE(b, std::string::npos);
    EXPECT_NE(dati.find("Tipo malta\t\t= M10\n", b), std::string::npos) << dati.substr(b, 800);
    EXPECT_NE(dati.find(")\t= 120.00 daN/cm²\n", b), std::string::npos);
    EXPECT_NE(dati.find(")\t= 100.00 daN/cm²\n", b), std::string::npos);
}

// A piece whose check failed prints "NV"; with the filter on failed
// elements only the other rows go.
TEST(RelazioneTamponamenti, PezzoNonVerificato)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    const std::string nome = e->Base + ".Tamponamenti";
    const auto originale = vantor::CaricaFile(nome);
    auto file = originale;
    auto r = RecordTampRel(file, 1);
    ASSERT_FALSE(r.Risultati.empty());
    r.Risultati[0].Cod = checks::CodTampSismica;
    r.Risultati[0].Cs = 0.75f;
    r.Esito = checkdata::EV_KO;
    std::vector<uint8_t> rec(checks::DimRecordTamponamento);
    checks::ScriviRecordTamponamento(r, rec);
    std::copy(rec.begin(), rec.end(), file.begin() + static_cast<std::ptrdiff_t>(checks::DimRecordTamponamento));
    vantor::SalvaFileSicuro(nome, file.data(), file.size());
    const std::string testo = TestoTampRel(*e, "tamponamenti_nv.rtf", nullptr);
    vantor::SalvaFileSicuro(nome, originale.data(), originale.size());
    const auto sismica = RigheTampRel(testo, TitoloSismicaTamp);
    bool trovato = false;
    for (const auto& s : sismica)
        if (s.size() == 15 && s[0] == std::to_string(r.NumGlobale)) {
            trovato = true;
            EXPECT_EQ(s[13], "0.75");
            EXPECT_EQ(s[14], "NV");
        }
    EXPECT_TRUE(trovato) << testo;
}

// Records of another calculation (the check run's stamp names another):
// one line, no table, the annex among the skipped paragraphs.
TEST(RelazioneTamponamenti, RecordObsoleti)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    esempio_test::TimbraRecordProva(e->Base, e->Modello);
    std::optional<esempio_test::TCalcoloRipetuto> ripetuto(std::in_place, e->Base, e->Modello);
    report::TEsitoRelazione esito;
    const std::string testo = TestoTampRel(*e, "tamponamenti_vecchi.rtf", &esito);
    ripetuto.reset();
    EXPECT_NE(testo.find("Le verifiche dei tamponamenti sono precedenti alle ultime modifiche del modello o del "
                         "calcolo: eseguire di nuovo le verifiche."),
              std::string::npos)
        << testo;
    EXPECT_EQ(testo.find(TitoloSismicaTamp), std::string::npos);
    bool saltato = false;
    for (const auto& s : esito.saltati)
        saltato = saltato || s.id == 1081;
    EXPECT_TRUE(saltato);
}

// A file cut short (not a whole number of records) after the paragraph tree
// was built: the line of records not valid for the model, the file left as
// it was.
TEST(RelazioneTamponamenti, FileDanneggiato)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    const std::string nome = e->Base + ".Tamponamenti";
    const auto originale = vantor::CaricaFile(nome);
    auto corto = originale;
    corto.resize(corto.size() - 100);
    report::TEsitoRelazione esito;
    const std::string testo = TestoTampRel(*e, "tamponamenti_danneggiati.rtf", &esito, [&] {
        vantor::SalvaFileSicuro(nome, corto.data(), corto.size());
    });
    EXPECT_EQ(vantor::CaricaFile(nome), corto);
    vantor::SalvaFileSicuro(nome, originale.data(), originale.size());
    EXPECT_NE(testo.find("Risultati delle verifiche dei tamponamenti non validi per questo modello: eseguire di nuovo "
                         "le verifiche."),
              std::string::npos)
        << testo;
    EXPECT_EQ(testo.find(TitoloAzioniTamp), std::string::npos);
    bool saltato = false;
    for (const auto& x : esito.saltati)
        saltato = saltato || x.id == 1081;
    EXPECT_TRUE(saltato);
}

namespace {

// The value after "= " on the line that starts with `inizio` ("" if none).
std::string ValoreRigaTampRel(const std::string& testo, const std::string& inizio)
{
    std::istringstream s(testo);
    for (std::string r; std::getline(s, r);)
        if (r.rfind(inizio, 0) == 0) {
            const auto p = r.find("= ");
            return p == std::string::npos ? std::string() : r.substr(p + 2);
        }
    return {};
}

// Sa, Fa and their ranges (Sa_min, Sa_max, Fa_min, Fa_max) over the
// rounding of the given figures, from riferimenti/tamponamenti_forza_sismica.py.
std::array<double, 6> ForzaSismicaRifTamp(const std::string& argomenti)
{
    const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/report/riferimenti/tamponamenti_forza_sismica.py";
    std::array<double, 6> v;
    v.fill(NAN);
    FILE* f = popen(("/usr/bin/python3 '" + script.string() + "' " + argomenti).c_str(), "r");
    if (!f)
        return v;
    for (auto& x : v)
        if (std::fscanf(f, "%lf", &x) != 1)
            x = NAN;
    pclose(f);
    return v;
}

std::string G(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.9f", v);
    return b;
}

} // namespace

// The printed seismic action of every panel row against NTC 2018 7.2.3 and
// Circolare C7.2.3: from the printed site data, height, periods and weight
// (within the range of their rounding), and from the site's values (ag/g
// times `moltiplicatore`) with the record's own figures (to float precision).
void ControllaForzeSismicheTamp(esempio_test::TEsempioCalcolato& e, const std::string& testo, double moltiplicatore)
{
    const auto file = vantor::CaricaFile(e.Base + ".Tamponamenti");
    const std::string ag = ValoreRigaTampRel(testo, "- Ag/g"), f0 = ValoreRigaTampRel(testo, "- F0"),
                      suolo = ValoreRigaTampRel(testo, "- Suolo"), topo = ValoreRigaTampRel(testo, "- Cat. T.");
    ASSERT_FALSE(ag.empty() || f0.empty() || suolo.empty() || topo.empty()) << testo;
    ASSERT_NE(testo.find("7.2.3 del D.M. 17/01/2018"), std::string::npos);
    const auto& sito = e.Modello.DatiGenModello.StrutturaDatiGenerali.Sito.Pericolosita[3];
    EXPECT_EQ(ag, F("%.3f", moltiplicatore * sito.ag));
    const double H = e.Modello.DatiGenModello.getQuotaPiano(2) - e.Modello.DatiGenModello.getQuotaPiano(0);
    const auto azioni = RigheTampRel(testo, TitoloAzioniTamp);
    ASSERT_GE(azioni.size(), 4u) << testo;
    std::size_t riga = 1;
    for (int k = 0; k < 3; ++k) {
        const auto r = RecordTampRel(file, k);
        for (std::size_t i = 0; i < r.Risultati.size(); ++i, ++riga) {
            ASSERT_LT(riga, azioni.size());
            const auto& a = azioni[riga];
            const auto& p = r.Risultati[i];
            ASSERT_EQ(a.size(), 13u);
            // H, Z, Ta, T1, Wa, qa as printed.
            const std::string stampati = "2018 " + ag + " " + f0 + " " + suolo + " " + topo + " " + a[6] + " " +
                                         a[5] + " " + a[7] + " " + a[8] + " " + a[9] + " " + a[10];
            const auto s = ForzaSismicaRifTamp(stampati);
            ASSERT_FALSE(std::isnan(s[5])) << stampati;
            EXPECT_GE(std::stod(a[12]), s[4] - 0.005) << stampati;
            EXPECT_LE(std::stod(a[12]), s[5] + 0.005) << stampati;
            EXPECT_GE(std::stod(a[11]), s[2] - 0.0005) << stampati;
            EXPECT_LE(std::stod(a[11]), s[3] + 0.0005) << stampati;
            const std::string esatti = "2018 " + G(moltiplicatore * sito.ag) + " " + G(sito.F0) + " " + suolo + " " +
                                       topo + " " + G(H) + " " + G(p.Y) + " " + G(p.Ta) + " " + G(p.T1) + " " +
                                       G(p.W) + " " + (p.Parapetto ? "1" : "2");
            const auto x = ForzaSismicaRifTamp(esatti);
            EXPECT_NEAR(p.Fa, x[1], 1e-5 * x[1]) << esatti;
        }
    }
    EXPECT_EQ(riga, azioni.size());
}

TEST(RelazioneTamponamenti, ForzaSismicaDallaNorma)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    ControllaForzeSismicheTamp(*e, TestoTampRel(*e, "tamponamenti_norma.rtf", nullptr), 1.0);
}

// A step of the PGA assessment checks the panels for the site's action
// times its multiplier: the annex prints the ag/g the forces came from, not
// the site's.
TEST(RelazioneTamponamenti, PassoPGAStampaLaSuaAccelerazione)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    const std::string nome = e->Base + ".Tamponamenti";
    const auto originale = vantor::CaricaFile(nome);
    {
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 1;
        mv.MoltiplicatoreSismico = 1.6;
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseTamponamenti, false);
    }
    const std::string testo = TestoTampRel(*e, "tamponamenti_passo.rtf", nullptr);
    ControllaForzeSismicheTamp(*e, testo, 1.6);
    vantor::SalvaFileSicuro(nome, originale.data(), originale.size());
}

// A cavity wall (connected leaves 1 and 3) and an anchored closure on the
// second panel: chapter 1 names the ventilated facades, chapter 4 lists the
// cavity wall's layers and the closure's resistances, chapter 5 keeps the
// masonry pieces only, chapter 6 the closure's anchors (the first case of
// riferimenti/tamponamenti_ancorati.py in tests/checks: Fcd 51.7578125 on
// Rcr 60, s 1.16; Fad 207.03125 on Rar 150, s 0.72 failed), and the cavity
// wall's construction details follow as chapter 7.
TEST(RelazioneTamponamenti, ChiusuraAncorataEParetiACassetta)
{
    auto& e = TelaioTampRel();
    ASSERT_TRUE(e && e->Riuscito);
    auto& tipi = e->Modello.DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    const auto tipiPrima = tipi;
    ASSERT_EQ(tipi.size(), 1u);
    tipi[0].Strati = {{"Intonaco", 1.5f, 1800, 0}, {"Forati 12", 12, 800, 1}, {"Camera d'aria", 4, 0, 0},
                      {"Forati 8", 8, 800, 1}, {"Intonaco", 1.5f, 1800, 0}};
    nubrel::TTipoTamponamento a;
    a.Nome = "Facciata ventilata";
    a.Tipo = 1;
    a.Spessore = 4;
    a.Peso = 100;
    a.ResAncoraggio = 60;
    a.ResConnessione = 150;
    a.Strati = {{"Lastre in gres", 4, 2500, 1}};
    tipi.push_back(a);
    EXPECT_TRUE(report::StratiConnessiSeparati(tipi[0]));
    EXPECT_TRUE(report::RichiedeConnessioniTrasversali(tipi));
    EXPECT_FALSE(report::RichiedeConnessioniTrasversali({a}));

    const std::string nome = e->Base + ".Tamponamenti";
    const auto originale = vantor::CaricaFile(nome);
    auto file = originale;
    auto r = RecordTampRel(file, 1);
    ASSERT_FALSE(r.Risultati.empty());
    r.Tipologia = 2;
    r.Risultati.resize(1);
    auto& p = r.Risultati[0];
    p.mat = 1;
    p.Ancorata = 1;
    p.Anc_FmaxSin = 51.7578125;
    p.ResAncoraggio = 60;
    p.Cs = 1.16f;
    p.Anc_RMax = 207.03125;
    p.ResConnessione = 150;
    p.CsR = 0.72f;
    p.Cod = 0;
    p.CodR = checks::CodTampConnessione;
    r.Esito = checkdata::EV_KO;
    std::vector<uint8_t> rec(checks::DimRecordTamponamento);
    checks::ScriviRecordTamponamento(r, rec);
    std::copy(rec.begin(), rec.end(), file.begin() + static_cast<std::ptrdiff_t>(checks::DimRecordTamponamento));
    vantor::SalvaFileSicuro(nome, file.data(), file.size());
    const std::string testo = TestoTampRel(*e, "tamponamenti_ancorati.rtf", nullptr);
    vantor::SalvaFileSicuro(nome, originale.data(), originale.size());
    tipi = tipiPrima;

    EXPECT_NE(testo.find("Per le facciate ventilate verranno verificate le connessioni con la struttura portante."),
              std::string::npos);
    const auto c4 = testo.find("4. Tipologie di pannelli presenti");
    const auto c5 = testo.find("5. Verifica pannelli rigidamente connessi");
    const auto c6 = testo.find("6. Verifica pannelli ancorati");
    const auto c7 = testo.find("7. Indicazioni costruttive");
    ASSERT_NE(c4, std::string::npos) << testo;
    ASSERT_NE(c5, std::string::npos);
    ASSERT_NE(c6, std::string::npos);
    ASSERT_NE(c7, std::string::npos);
    EXPECT_LT(c4, c5);
    EXPECT_LT(c5, c6);
    EXPECT_LT(c6, c7);
    const auto strati = RigheTampRel(testo.substr(c4), "Pannello Tipo 1");
    ASSERT_EQ(strati.size(), 6u);
    EXPECT_EQ(strati[3], (std::vector<std::string>{"3", "Camera d'aria", "4.0", "0.00", "NO"}));
    EXPECT_EQ(strati[4], (std::vector<std::string>{"4", "Forati 8", "8.0", "800.00", "SI"}));
    const auto ch = testo.find("- Chiusure ancorate", c4);
    ASSERT_LT(ch, c5);
    EXPECT_NE(testo.find("Pannello Tipo 2", ch), std::string::npos);
    EXPECT_NE(testo.find("Descrizione Strato\t\t: Lastre in gres", ch), std::string::npos);
    EXPECT_NE(testo.find("Res. assiale ancoraggio/parete\t\t= 60.00 daN", ch), std::string::npos);
    EXPECT_NE(testo.find("Res. assiale connessione struttura\t= 150.00 daN", ch), std::string::npos);
    // Chapter 5: the closure's panel is not among the masonry pieces.
    for (const auto& s : RigheTampRel(testo.substr(c5), TitoloSismicaTamp))
        EXPECT_NE(s[0], std::to_string(r.NumGlobale)) << testo.substr(c5, c6 - c5);
    const auto anc = RigheTampRel(testo.substr(c6), "Si riportano i dati relativi alla verifica dei singoli pannelli:");
    ASSERT_EQ(anc.size(), 2u) << testo.substr(c6);
    EXPECT_EQ(anc[1], (std::vector<std::string>{"1", "2", "51.76", "60.00", "1.16", "207.03", "150.00", "0.72", "NV"}));
    EXPECT_NE(testo.find("connettori (in numero pari a 4/m²)", c7), std::string::npos);
}
