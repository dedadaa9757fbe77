// The pages of the SI-ERC module compiled from a data file the generator
// wrote for a small frame: the figures the pages show against hand figures
// (riferimenti/compila_sierc.py), the required marks and category colours
// of a fresh and of a saved file, the element lists, the order of the laid
// pages and their print read back by an independent RTF reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "modules/sierc/UCompilaSierc.h"
#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/USiercPagine.h"
#include "modules/sierc/URelazione_SIERC.h"

namespace fs = std::filesystem;
using namespace sierc;

// Named, not anonymous: the test files build as one unit.
namespace prova_compila {

fs::path CartellaCompila(const std::string& nome)
{
    fs::path p = fs::path(MOVRA_TEST_TMP) / "sierc-compila" / nome;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string EseguiLettoreRtf(const std::string& comando, int& esito)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    char buf[512];
    while (p && fgets(buf, sizeof buf, p.get()))
        out += buf;
    esito = pclose(p.release());
    return out;
}

// The frame of test_sierc.cpp: two storeys of 25 and 20 t at 3 and 6 m,
// with floor loads, the least strengths of the picks (fcd 158.67 and
// 141.67 daN/cm², B450C), two picked columns and one wall on both storeys.
TSorgentiSierc SorgentiPagine(uint8_t intervento)
{
    TSorgentiSierc s;
    s.Dati.InputEseguito = true;
    s.Dati.NumCombNoSism = 1;
    s.Dati.NumCombSismX = 2;
    s.Dati.NumCombSismY = 3;
    s.Dati.VetCampate = {{1, checkdata::TDatiSierc_TipoElem_CopTraIntX}};
    s.TipoIntervento = intervento;
    s.HaCapacitaPGA = true;
    s.CapacitaPGA = 0.25;
    s.NomeProgetto = "Telaio di prova";
    s.Provincia = "CS";
    s.Comune = "Rende";
    s.NumLivelli = 3;
    TPianoSierc base;
    base.HaNodi = true;
    const TPianoSierc p1{true, 3.0, 10.0, 6.0, 25, 120000.5, 80000, 5e9, 500, 300, 480, 310};
    const TPianoSierc p2{true, 6.0, 12.0, 6.5, 20, 90000, 60000, 4e9, 510, 290, 470, 320};
    s.Piani = {base, p1, p2};
    s.AltezzaEdificio = 6.0;
    s.HaStruCA = true;
    s.DatiStruCASierc.Versione = 3;
    s.DatiStruCASierc.RegPia.Esito = {true, true, false, true};
    s.DatiStruCASierc.RegAlt.Esito = {true, true, true, false};
    s.DatiStruCASierc.RegAlt.VarMasse = {0, 10, 20};
    s.DatiStruCASierc.RegAlt.VarRigX = {0, 5, 30};
    s.DatiStruCASierc.RegAlt.VarRigY = {0, 1, 2};
    s.DatiStruCASierc.RegAlt.Rientri = {{0, 0}, {1.5f, 0.5f}, {0.5f, 2.0f}};
    s.HaPareti = true;
    s.PareteCA = {{350, 600}};
    s.SpessoreGiunto = 4;
    s.HaSolai = true;
    s.LuceMaxSolai = 540;
    s.SbalzoMax = 150;
    s.CarichiPiani.resize(3);
    s.CarichiPiani[1] = {30000, 100, 0, 0, 20000, 100, 0, 0, 20000, 100};
    s.CarichiPiani[2] = {0, 0, 0, 0, 0, 0, 0, 0, 12000, 80};
    s.CategorieUso = {1};
    const auto fcd = [](double fck) { return 0.85 * fck / 1.5; };
    s.HaMaterialiCA = true;
    s.MaterialiCA = MaterialiMinimiCA({{fcd(280), 4500}}, {{fcd(250), 4500}}, {}, {fcd(250), 4500});
    TPilastroSierc a;
    a.TipoElem = checkdata::TDatiSierc_TipoElem_PilCen;
    a.B = 30, a.H = 50, a.Cop = 3, a.DiaStaffa = 8, a.NumBlocchi = 1;
    a.Barre = {{4.2, 4.2, 16}, {25.8, 4.2, 16}, {25.8, 45.8, 16}, {4.2, 45.8, 16}};
    TPilastroSierc c;
    c.TipoElem = checkdata::TDatiSierc_TipoElem_PilAng;
    c.Rettangolare = false;
    c.B = 20, c.Cop = 3, c.DiaStaffa = 8, c.NumBlocchi = 1;
    s.HaColonne = true;
    s.ColonneSierc = {a, c};
    s.SlotPilastri = {{-1, 0, -1, -1, -1}, {-1, -1, -1, -1, 1}};
    TPareteSierc w;
    w.Ni = 3, w.Nf = 7, w.Luce = 400, w.Spess = 30, w.Cop = 3, w.H = 600;
    w.Livelli = {{1, {}, true}, {2, {}, true}};
    s.HaPareteSierc = true;
    s.PareteSierc = {w};
    return s;
}

std::vector<std::string> RigheGenerate(uint8_t intervento)
{
    std::vector<std::string> righe;
    const auto e = GeneraDatiSierc(SorgentiPagine(intervento), righe);
    EXPECT_FALSE(e.Bloccata);
    return righe;
}

// The data lines with one section's values changed, the trailer of a
// saved file kept where there was one.
std::vector<std::string> ModificaSezione(const std::vector<std::string>& righe, int sezione,
                                  const std::function<void(std::vector<std::string>&)>& cambia)
{
    auto sezioni = LeggiSezioniSierc(righe, true);
    cambia(sezioni[static_cast<std::size_t>(sezione)].Valori);
    std::vector<std::string> nuove;
    for (const auto& s : sezioni) {
        nuove.push_back(s.Intestazione);
        AccodaValoriSezione(s.Valori, nuove);
    }
    std::size_t lette = 0;
    for (const auto& s : LeggiSezioniSierc(righe, true))
        lette += 2 + s.Valori.size();
    nuove.insert(nuove.end(), righe.begin() + static_cast<long>(lette), righe.end());
    return nuove;
}

std::vector<std::string> RigheSalvate(std::vector<std::string> righe)
{
    righe.emplace_back(RigaFineSezioniSierc);
    righe.emplace_back(RigaSalvatoSierc);
    return righe;
}

void CaricaModulo(TModuloSierc& m, const std::vector<std::string>& righe)
{
    m.RigheSierc = righe;
    m.PosizioniSezioni();
}

std::vector<std::string> ColonnaGriglia(const TGrigliaPaginaSierc& g, std::size_t c)
{
    std::vector<std::string> v;
    for (const auto& r : g.Righe)
        v.push_back(c < r.size() ? r[c] : "");
    return v;
}

} // namespace prova_compila

using namespace prova_compila;

TEST(SiercCompila, IlTelaioGeneratoSullePagineEInStampa)
{
    TModuloSierc m;
    CaricaModulo(m, RigheGenerate(1));
    TPagineSierc p;
    const auto esito = CompilaPagineSierc(m, p);
    ASSERT_TRUE(esito.Completata) << esito.Messaggio;
    EXPECT_TRUE(esito.Messaggio.empty());

    // Loads page: storeys above ground, the storey grid, the SLU matrix.
    EXPECT_EQ(p.C("Edit38").Testo, "2");
    EXPECT_EQ(p.C("Edit39").Testo, "0");
    const auto& carichi = p.G("StringGridEx4");
    ASSERT_EQ(carichi.Righe.size(), 2u);
    EXPECT_EQ(ColonnaGriglia(carichi, 0), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ColonnaGriglia(carichi, 1), (std::vector<std::string>{"3.00", "0.00"}));
    EXPECT_EQ(ColonnaGriglia(carichi, 6), (std::vector<std::string>{"2.00", "0.00"}));
    EXPECT_EQ(ColonnaGriglia(carichi, 11), (std::vector<std::string>{"2.00", "1.50"}));
    EXPECT_EQ(p.G("StringGridEx5").Righe[0], (std::vector<std::string>{"Qk1", "1.30", "1.50", "1.50", "0.75"}));
    // No snow on the last storey: the loads page is still to complete.
    EXPECT_TRUE(p.Categorie[5].Rossa);

    // Geometry page: the storey grid as the calculation gave it.
    const auto& geometria = p.G("StringGridEx10");
    ASSERT_EQ(geometria.Righe.size(), 2u);
    EXPECT_EQ(geometria.Intestazioni[4], "Massa sismica (ton)");
    EXPECT_EQ(ColonnaGriglia(geometria, 1), (std::vector<std::string>{"3.00", "6.00"}));
    EXPECT_EQ(ColonnaGriglia(geometria, 4), (std::vector<std::string>{"25.00", "20.00"}));
    EXPECT_EQ(ColonnaGriglia(geometria, 7), (std::vector<std::string>{"500000.00", "400000.00"}));
    EXPECT_EQ(p.C("Edit41").Testo, "6.00");
    EXPECT_EQ(p.NumPareti, 1);
    EXPECT_EQ(p.G("StringGridEx14").Righe, (std::vector<std::vector<std::string>>{{"3.50", "6.00"}}));
    // Identification page: the total mass above ground; the ag capacity in m/s².
    EXPECT_EQ(p.C("Edit54").Testo, "45.00");
    EXPECT_EQ(p.C("Edit14").Testo, "2.4525");
    EXPECT_EQ(p.G("StringGridEx11").Righe.size(), 2u);
    // A linear dynamic run without its modes: a count of 0, so that the
    // values after it keep their places.
    EXPECT_EQ(p.C("Edit57").Testo, "0");
    EXPECT_EQ(p.NumModi, 0);
    EXPECT_TRUE(p.G("StringGridEx12").Righe.empty());
    EXPECT_EQ(m.Valore(sezione::Identificazione, static_cast<std::size_t>(p.InizioModi)), "0.00");

    // Structural data: the class items of the least strengths, B450C.
    EXPECT_EQ(m.Valore(sezione::CADatiStrutturali, 0), "158.67");
    EXPECT_EQ(m.Valore(sezione::CADatiStrutturali, 1), "141.67");
    EXPECT_EQ(p.C("ComboBox14").Voce, 5);
    EXPECT_EQ(p.C("ComboBox15").Voce, 4);
    EXPECT_EQ(p.C("ComboBox16").Voce, 2);
    EXPECT_EQ(p.C("ComboBox17").Voce, 2);
    // Element lists: no beam type, two columns, one wall on two storeys.
    EXPECT_EQ(p.NumTraviCA, 0);
    EXPECT_TRUE(p.Categorie[11].Voci.empty());
    EXPECT_EQ(p.NumPilastriCA, 2);
    EXPECT_EQ(p.Categorie[12].Voci,
              (std::vector<std::string>{"Piano 1 - Pilastro interno", "Piano 2 - Pilastro d'angolo"}));
    EXPECT_EQ(p.G("StringGridEx16").Righe[1], (std::vector<std::string>{"2", "Pilastro d'angolo", "Circolare"}));
    EXPECT_EQ(p.Categorie[13].Voci, (std::vector<std::string>{"Parete 3-7 imp. 1", "Parete 3-7 imp. 2"}));
    EXPECT_TRUE(p.Categorie[13].Presente);

    // A fresh file of an intervention: the open items of page 4 (2 + 7),
    // its category and those of the other reviewed pages red.
    EXPECT_EQ(p.erroreTipologia, 9);
    EXPECT_EQ(p.erroreGeoMorf, 5);
    for (int k : {1, 2, 3, 4, 7, 8})
        EXPECT_TRUE(p.Categorie[static_cast<std::size_t>(k)].Rossa) << k;
    EXPECT_FALSE(p.Categorie[0].Rossa);
    EXPECT_TRUE(p.S("Shape47").Visibile && p.S("Shape47").Rosso);
    // Laid once, the loading over, the positions of page 7 kept.
    EXPECT_FALSE(m.CaricamentoDati);
    EXPECT_TRUE(p.CategorieAbilitate && p.NavigazioneAbilitata);
    for (const auto& pagina : p.VetPagineRV)
        EXPECT_FALSE(pagina.empty());
    EXPECT_EQ(m.Valore(sezione::Geometria, static_cast<std::size_t>(p.indGeom[4])), "0.04");
    EXPECT_EQ(p.indGeom[1], p.indGeom[0] + 1);

    // The print, read by unrtf: titles, captions with their values, tables.
    const fs::path f = CartellaCompila("stampa") / "pagine.rtf";
    ASSERT_TRUE(StampaPagineSierc(p, m, f));
    int rc = 0;
    const std::string testo =
        EseguiLettoreRtf("/usr/bin/python3 " MOVRA_SOURCE_DIR "/tests/modules/sitas/leggi_rtf.py '" + f.string() + "'", rc);
    ASSERT_EQ(rc, 0) << testo;
    for (const char* atteso :
         {"SIERC - Dati generali", "Nome del progetto: Telaio di prova",
          "Tipologia dell'intervento: Intervento di adeguamento",
          "SIERC - Geometria", "Massa sismica (ton)", "1 3.00 10.00 6.00 25.00", "2 6.00 12.00 6.50 20.00",
          "Massa sismica totale [ton]: 45.00", "Numero di piani dell'edificio: 2",
          "Classe del calcestruzzo delle travi: C 28/35", "Classe del calcestruzzo di pilastri e pareti: C 25/30",
          "Distanza minima in direzione x con gli edifici adiacenti [m]: 0.04 (da completare)",
          "2 Pilastro d'angolo Circolare", "SIERC - CA-Dati Pareti"})
        EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\n" << testo;
    fs::remove_all(f.parent_path().parent_path());
}

TEST(SiercCompila, MarcheECategorieDiUnFileSalvato)
{
    TModuloSierc m;
    // Saved, with an empty project name and a stratum without its SPT.
    auto righe = ModificaSezione(RigheGenerate(1), sezione::DatiGenerali, [](auto& v) { v[0].clear(); });
    righe = ModificaSezione(righe, sezione::CondStratTop, [](auto& v) {
        v[7] = "1";
        v.insert(v.end(), {"Argilla", "limosa", "5.00", "0", "", "20.00"});
    });
    CaricaModulo(m, RigheSalvate(righe));
    ASSERT_TRUE(m.Salvato);
    TPagineSierc p;
    ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
    // The empty name stays to complete; every other mark of a saved file is white.
    EXPECT_TRUE(p.S("Shape20").Rosso);
    EXPECT_TRUE(p.Categorie[0].Rossa);
    for (int k : {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 36, 38, 39, 40, 42, 46, 49, 50})
        EXPECT_FALSE(p.S("Shape" + std::to_string(k)).Rosso) << k;
    EXPECT_FALSE(p.S("Shape47").Visibile);
    EXPECT_EQ(p.erroreGeoMorf, 0);
    EXPECT_EQ(p.erroreTipologia, 0);
    EXPECT_EQ(p.erroreGeom, 0);
    for (int k : {1, 2, 3, 7, 8})
        EXPECT_FALSE(p.Categorie[static_cast<std::size_t>(k)].Rossa) << k;
    // The stratum: its Vs of 0 adds no open item once saved; the empty SPT
    // shows "0" and the array holds it, without counting as an edit.
    EXPECT_EQ(p.G("StringGridEx2").Righe,
              (std::vector<std::vector<std::string>>{{"Argilla", "limosa", "5.00", "0", "0", "20.00"}}));
    EXPECT_EQ(m.Valore(sezione::CondStratTop, 12), "0");
    EXPECT_FALSE(m.DatiModificati);
    // The method of the wave speeds as the data says: the generator's
    // "SPT/CU", then "Down Hole" typed into the file.
    EXPECT_EQ(p.C("ComboBox30").Voce, 0);
    m.ValoreCompilato(sezione::CondStratTop, 5, "3");
    TPagineSierc q;
    ASSERT_TRUE(CompilaPagineSierc(m, q).Completata);
    EXPECT_EQ(q.C("ComboBox30").Voce, 3);
}

TEST(SiercCompila, CodiceDellInterventoSullePagine)
{
    struct Caso {
        const char* codice;
        std::vector<int> caselle;   // intervention boxes page 0 lays
        bool ag, esistente;         // page 1's ag fields, page 7's pre-existing building
    };
    const Caso casi[] = {
        {"0", {}, false, false},
        {"1", {2, 3, 4, 5, 6, 7, 8, 9, 10}, true, true},
        {"2", {7, 8, 9, 10}, true, true},
        {"3", {10}, false, true},
    };
    for (const auto& c : casi) {
        TModuloSierc m;
        CaricaModulo(m, ModificaSezione(RigheGenerate(1), sezione::DatiGenerali, [&](auto& v) { v[4] = c.codice; }));
        TPagineSierc p;
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata) << c.codice;
        std::vector<int> caselle;
        for (const auto& n : p.VetPagineRV[0])
            if (n.rfind("CheckBox", 0) == 0 && n != "CheckBox1")
                caselle.push_back(std::stoi(n.substr(8)));
        EXPECT_EQ(caselle, c.caselle) << c.codice;
        const auto& pag1 = p.VetPagineRV[1];
        EXPECT_EQ(std::count(pag1.begin(), pag1.end(), "Edit13") == 1, c.ag) << c.codice;
        EXPECT_EQ(p.C("Edit13").Visibile, c.ag) << c.codice;
        const auto& pag7 = p.VetPagineRV[7];
        EXPECT_EQ(std::count(pag7.begin(), pag7.end(), "Edit58") == 1, c.esistente) << c.codice;
        EXPECT_EQ(p.C("Panel5").Visibile, c.esistente) << c.codice;
        // A new building: nothing of page 9's assessment groups.
        const auto& pag9 = p.VetPagineRV[9];
        EXPECT_EQ(std::count(pag9.begin(), pag9.end(), "StaticText359") == 1, p.C("ComboBox25").Voce == 0 ||
                                                                               p.C("ComboBox25").Voce == 3)
            << c.codice;
        if (std::string(c.codice) == "0") {
            EXPECT_FALSE(p.S("Shape47").Visibile);
            EXPECT_FALSE(p.Categorie[1].Rossa);
            EXPECT_EQ(p.erroreGeom, 0);
        }
    }
}

// What each page asks of a building of each kind: an intervention's kinds,
// ag before and after, the building as it was and the assessment only
// for an existing building; the behaviour factors unless pushover, the
// modes only for a modal analysis, the pushover panel only for pushover;
// the isolator with isolation; the walls' table with walls. Each probe is
// a control on its page, read as the window reads it.
TEST(SiercCompila, DatiChiestiSecondoLEdificio)
{
    const std::vector<std::pair<int, const char*>> sonde = {
        {0, "CheckBox2"},  {0, "CheckBox7"},      {0, "CheckBox10"}, {1, "Edit13"},         {4, "ComboBox44"},
        {7, "Edit58"},     {7, "Edit61"},         {7, "StringGridEx14"}, {9, "Edit50"},     {9, "ComboBox9"},
        {9, "Edit57"},     {9, "StringGridEx12"}, {9, "Edit62"},     {9, "Edit65"},         {9, "Edit2"},
        {9, "ComboBox48"}, {8, "RadioButton3"},   {8, "RadioButton28"}, {0, "Edit1"},       {9, "ComboBox10"}};
    struct Caso {
        uint8_t intervento, analisi;
        bool isolatori, pareti;
        const char* attese; // one '1' (asked) or '0' per probe, in order
    };
    const Caso casi[] = {
        {0, 1, false, true, "00000001111100001111"},
        {1, 0, true, false, "11111110110000111111"},
        {2, 2, false, true, "01110111000011111111"},
        {3, 1, true, false, "00101110111100001111"},
        {3, 0, false, true, "00100111110000001111"},
    };
    for (const auto& c : casi) {
        auto s = SorgentiPagine(c.intervento);
        s.TipoAnalisi = c.analisi;
        s.Isolatori = c.isolatori;
        if (!c.pareti) {
            s.HaPareti = false;
            s.PareteCA.clear();
        }
        std::vector<std::string> righe;
        ASSERT_FALSE(GeneraDatiSierc(s, righe).Bloccata);
        // The generator files any work on an existing building as "1"; the
        // other kinds are the engineer's choice on page 0.
        TModuloSierc m;
        CaricaModulo(m, ModificaSezione(righe, sezione::DatiGenerali,
                                        [&](auto& v) { v[4] = std::to_string(c.intervento); }));
        TPagineSierc p;
        const auto esito = CompilaPagineSierc(m, p);
        ASSERT_TRUE(esito.Completata) << esito.Messaggio;
        ASSERT_EQ(p.NumPareti > 0, c.pareti);
        ASSERT_EQ(std::string(c.attese).size(), sonde.size());
        for (std::size_t k = 0; k < sonde.size(); ++k)
            EXPECT_EQ(ControlloInPaginaSierc(p, sonde[k].first, sonde[k].second), c.attese[k] == '1')
                << "intervento " << int(c.intervento) << " analisi " << int(c.analisi) << " isolatori " << c.isolatori
                << " pareti " << c.pareti << ": pagina " << sonde[k].first << " " << sonde[k].second;
        // A control of another page, a page that does not exist: not asked.
        EXPECT_FALSE(ControlloInPaginaSierc(p, 0, "Edit50"));
        EXPECT_FALSE(ControlloInPaginaSierc(p, 18, "Edit1"));
        EXPECT_FALSE(ControlloInPaginaSierc(p, -1, "Edit1"));
    }
}

TEST(SiercCompila, ValoriLimiteDeiDatiStrutturaliEDellaGeometria)
{
    // Concrete bands (riferimenti/compila_sierc.py) and the B450C steel.
    struct CasoCls {
        double fcd;
        int voce;
    };
    for (const auto& c : {CasoCls{45.33, 0}, CasoCls{45.34, 1}, CasoCls{158.67, 5}, CasoCls{255, 9},
                          CasoCls{255.01, 10}, CasoCls{300, 10}})
        EXPECT_EQ(ClasseCalcestruzzoSierc(c.fcd), c.voce) << c.fcd;
    TModuloSierc m;
    auto righe = ModificaSezione(RigheGenerate(0), sezione::CADatiStrutturali, [](auto& v) { v[3] = "4499.99"; });
    // The four geometry switches "false", "true", "false", "true".
    const int w = 5 + 12 * 2;
    righe = ModificaSezione(righe, sezione::Geometria, [&](auto& v) {
        v[w + 2] = "false", v[w + 3] = "true", v[w + 4] = "false", v[w + 5] = "true";
    });
    CaricaModulo(m, righe);
    TPagineSierc p;
    p.C("ComboBox16").Voce = 1;
    ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
    EXPECT_EQ(p.C("ComboBox16").Voce, 1);
    EXPECT_EQ(p.C("ComboBox17").Voce, 2);
    std::vector<bool> spunte;
    for (int k = 32; k <= 35; ++k)
        spunte.push_back(p.C("CheckBox" + std::to_string(k)).Spuntato);
    EXPECT_EQ(spunte, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(p.C("Edit46").Testo, "5.40");
    EXPECT_EQ(p.C("Edit47").Testo, "1.50");
}

TEST(SiercCompila, ElenchiDiTraviEPareti)
{
    // Two beam types: a button each, floor type " - " beam type.
    const auto conTravi = [](std::vector<std::string> righe, bool tipi) {
        righe = ModificaSezione(righe, sezione::CADatiTravi, [](auto& v) { v.assign(16, "0"); });
        if (tipi)
            righe = ModificaSezione(righe, sezione::CADatiStrutturali, [](auto& v) {
                v.insert(v.end(), {"Solaio tipo", "Interna X", "Ultimo solaio", "Esterna Y"});
            });
        return righe;
    };
    {
        TModuloSierc m;
        CaricaModulo(m, conTravi(RigheGenerate(0), true));
        TPagineSierc p;
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
        EXPECT_EQ(p.NumTraviCA, 2);
        EXPECT_EQ(p.Categorie[11].Voci, (std::vector<std::string>{"Solaio tipo - Interna X", "Ultimo solaio - Esterna Y"}));
        EXPECT_EQ(p.G("StringGridEx13").Righe[1], (std::vector<std::string>{"Ultimo solaio", "Esterna Y"}));
        // A second compile rebuilds the beam and column buttons, keeps the walls'.
        p.Categorie[13].Voci[0] = "rinominata";
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
        EXPECT_EQ(p.Categorie[11].Voci.size(), 2u);
        EXPECT_EQ(p.Categorie[12].Voci.size(), 2u);
        EXPECT_EQ(p.Categorie[13].Voci[0], "rinominata");
        // Another file, without columns, compiled on the same pages: no
        // column button is left over from the first.
        CaricaModulo(m, ModificaSezione(conTravi(RigheGenerate(0), true), sezione::CAPilastri,
                                        [](auto& v) { v.clear(); }));
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
        EXPECT_EQ(p.NumPilastriCA, 0);
        EXPECT_TRUE(p.Categorie[12].Voci.empty());
    }
    {
        // Beam data without a beam type: the message, the pages not laid.
        TModuloSierc m;
        CaricaModulo(m, conTravi(RigheGenerate(0), false));
        TPagineSierc p;
        const auto esito = CompilaPagineSierc(m, p);
        EXPECT_FALSE(esito.Completata);
        EXPECT_EQ(esito.Messaggio, "Errore nei dati di input:\rNon sono state selezionate Travi in C.A.");
        EXPECT_EQ(esito.Messaggio.size(), 66u);
        EXPECT_TRUE(m.CaricamentoDati);
        EXPECT_TRUE(p.VetPagineRV[0].empty());
        EXPECT_EQ(p.C("Edit38").Testo, "2");
    }
    {
        // No wall picked: no "CA - Pareti" in the page list.
        TModuloSierc m;
        const auto svuota = [](auto& v) { v.clear(); };
        CaricaModulo(m, ModificaSezione(ModificaSezione(RigheGenerate(0), sezione::CAPareti, svuota),
                                        sezione::CADatiPareti, svuota));
        TPagineSierc p;
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
        EXPECT_FALSE(p.Categorie[13].Presente);
        EXPECT_TRUE(p.Categorie[13].Voci.empty());
    }
}

TEST(SiercCompila, DatiMancantiONonNumericiFermanoLaCompilazione)
{
    {
        TModuloSierc m;
        TPagineSierc p;
        const auto esito = CompilaPagineSierc(m, p);
        EXPECT_FALSE(esito.Completata);
        EXPECT_EQ(esito.Messaggio, "Caricare prima i dati e poi lanciare il calcolo");
    }
    TModuloSierc m;
    CaricaModulo(m, ModificaSezione(RigheGenerate(0), sezione::CarEComb, [](auto& v) { v[0] = "due"; }));
    TPagineSierc p;
    const auto esito = CompilaPagineSierc(m, p);
    EXPECT_FALSE(esito.Completata);
    EXPECT_NE(esito.Messaggio.find("non è un numero intero: \"due\""), std::string::npos) << esito.Messaggio;
    EXPECT_NE(esito.Messaggio.find("//CARICHI DI PROGETTO E COMBINAZIONI"), std::string::npos);
    // The pages filled so far keep their values and none is laid.
    EXPECT_EQ(p.C("Edit1").Testo, "Telaio di prova");
    for (const auto& pagina : p.VetPagineRV)
        EXPECT_TRUE(pagina.empty());
    EXPECT_TRUE(m.CaricamentoDati);
}

TEST(SiercCompila, PagineRiassegnateSenzaDoppioni)
{
    TModuloSierc m;
    CaricaModulo(m, RigheGenerate(0));
    TPagineSierc p;
    ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
    // A second compile without new data: the pages keep their layout and
    // show the values edited since, which stay to be written back.
    const auto pagine = p.VetPagineRV;
    ASSERT_TRUE(m.ImpostaNumero(sezione::Geometria, static_cast<std::size_t>(p.indGeom[4]), "0,10"));
    ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
    EXPECT_EQ(p.C("Edit48").Testo, "0.10");
    EXPECT_TRUE(m.DatiModificati);
    EXPECT_EQ(p.VetPagineRV, pagine);
    // Page 3 laid twice gives the same list.
    const auto prima = p.VetPagineRV[3];
    AssegnaPaginaSierc(3, p, m);
    EXPECT_EQ(p.VetPagineRV[3], prima);
    // Ticking the rare combination lays its grid right after its box;
    // clearing it removes only the grid.
    const auto senza = p.VetPagineRV[5];
    p.C("CheckBox27").Spuntato = true;
    AssegnaPaginaSierc(5, p, m);
    auto con = p.VetPagineRV[5];
    const auto it = std::find(con.begin(), con.end(), "CheckBox27");
    ASSERT_NE(it, con.end());
    EXPECT_EQ(*(it + 1), "StringGridEx6");
    con.erase(it + 1);
    EXPECT_EQ(con, senza);
    // "Altro" in x: the spacer widens, no sub-type box or mark.
    ElencoSottotipologie(p, m, 14, "ComboBox40", "Shape33");
    p.C("ComboBox39").Voce = 14;
    AssegnaPaginaSierc(4, p, m);
    const auto& pag4 = p.VetPagineRV[4];
    EXPECT_EQ(p.C("StaticText276").Larghezza, 685);
    EXPECT_EQ(std::count(pag4.begin(), pag4.end(), "ComboBox40"), 0);
    EXPECT_FALSE(p.S("Shape33").Visibile);
    // Timber in y: its sub-types with the first selected.
    ElencoSottotipologie(p, m, 13, "ComboBox42", "Shape35");
    EXPECT_EQ(p.C("ComboBox42").Voci.size(), 10u);
    EXPECT_EQ(p.C("ComboBox42").Voce, 0);
    EXPECT_TRUE(p.C("ComboBox42").Visibile);
}

TEST(SiercCompila, SottotipoDeiDatiResta)
{
    // The sub-types the data holds (values 1 and 3) survive the compile;
    // one the system's list does not hold falls back on its first item.
    const struct {
        const char *x, *y;
        int attesoX, attesoY;
    } casi[] = {{"2", "1", 2, 1}, {"3", "0", 0, 0}, {"-1", "2", 0, 2}};
    for (const auto& c : casi) {
        TModuloSierc m;
        CaricaModulo(m, RigheGenerate(0));
        // Walls or cores in both directions: three sub-types each.
        ASSERT_EQ(ElencoSottotipologie(2).size(), 3u);
        m.ValoreCompilato(sezione::TipDestDuso, 0, "2");
        m.ValoreCompilato(sezione::TipDestDuso, 2, "2");
        m.ValoreCompilato(sezione::TipDestDuso, 1, c.x);
        m.ValoreCompilato(sezione::TipDestDuso, 3, c.y);
        TPagineSierc p;
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata) << c.x;
        EXPECT_EQ(p.C("ComboBox40").Voce, c.attesoX) << c.x;
        EXPECT_EQ(p.C("ComboBox42").Voce, c.attesoY) << c.y;
        EXPECT_EQ(m.Valore(sezione::TipDestDuso, 1), c.x);
    }
}

TEST(SiercCompila, IdentificazioneSecondoAnalisiEStatiLimite)
{
    // A basement storey with isolators (SLC used, SLO not): one storey row
    // of 1 + 2·3 values, the eccentricity read right after it.
    {
        auto s = SorgentiPagine(0);
        s.Dati.NumPianiInt = 1;
        s.Isolatori = true;
        s.EccentricitaAccidentale = 10;
        std::vector<std::string> righe;
        ASSERT_FALSE(GeneraDatiSierc(s, righe).Bloccata);
        TModuloSierc m;
        CaricaModulo(m, righe);
        TPagineSierc p;
        const auto esito = CompilaPagineSierc(m, p);
        ASSERT_TRUE(esito.Completata) << esito.Messaggio;
        const auto& g = p.G("StringGridEx11");
        EXPECT_EQ(g.Intestazioni, (std::vector<std::string>{"Piano", "Sx (SLD) [m]", "Sy (SLD) [m]", "Sx (SLV) [m]",
                                                            "Sy (SLV) [m]", "Sx (SLC) [m]", "Sy (SLC) [m]"}));
        ASSERT_EQ(g.Righe.size(), 1u);
        EXPECT_EQ(g.Righe[0].size(), 7u);
        EXPECT_EQ(p.C("ComboBox10").Voce, 2);
        EXPECT_EQ(m.Valore(sezione::Identificazione, 10 + 7), "2");
        // The storey above the basement: its mass alone.
        EXPECT_EQ(p.C("Edit54").Testo, "20.00");
        EXPECT_EQ(p.C("Edit38").Testo, "1");
    }
    // A non-linear static analysis: the pushover list from the results'
    // analyses, the combination rule on its second item, the block at w.
    for (const bool conAnalisi : {true, false}) {
        auto s = SorgentiPagine(0);
        s.TipoAnalisi = 2;
        std::vector<std::string> righe;
        ASSERT_FALSE(GeneraDatiSierc(s, righe).Bloccata);
        TModuloSierc m;
        CaricaModulo(m, righe);
        TPagineSierc p;
        if (conAnalisi)
            p.VetCalcoliNL = {{"Distribuzione proporzionale alle masse +X", true, 1, false},
                              {"Distribuzione modale -Y", false, -1, true}};
        p.IndCombo1 = 1;
        p.IndCombo2 = 0;
        ASSERT_TRUE(CompilaPagineSierc(m, p).Completata);
        // Ten leading values, then two storey rows of 1 + 2·2 values.
        const int w = 20;
        EXPECT_EQ(p.InizioModi, w);
        EXPECT_EQ(p.C("ComboBox11").Voce, 1);
        EXPECT_TRUE(p.C("Panel1").Visibile);
        EXPECT_EQ(p.C("ComboBox12").Voce, 1);
        EXPECT_EQ(p.C("Edit62").Testo, m.Valore(sezione::Identificazione, w + 2));
        const auto& g = p.G("StringGridEx15");
        if (conAnalisi) {
            EXPECT_EQ(g.Righe, (std::vector<std::vector<std::string>>{
                                   {"Distribuzione proporzionale alle masse +X", "Distribuzione Primaria", "x", "+", "", ""},
                                   {"Distribuzione modale -Y", "Distribuzione Secondaria", "y", "-", "", ""}}));
        } else {
            EXPECT_TRUE(g.Righe.empty());
        }
        // The page lays the pushover panel and no behaviour factors.
        const auto& pag9 = p.VetPagineRV[9];
        EXPECT_EQ(std::count(pag9.begin(), pag9.end(), "Panel1"), 1);
        EXPECT_EQ(std::count(pag9.begin(), pag9.end(), "Edit50"), 0);
    }
}
