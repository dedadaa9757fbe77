// The regional building-data file of Calabria: the frame of its 23
// sections read back by an independent reader, the geometry and regularity
// sections against hand figures (riferimenti/sezioni_sierc.py), the picking
// rules of the representative members, and the record of the picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "modules/sierc/UModuloSierc.h"
#include "modules/sierc/URelazione_SIERC.h"
#include "modules/sierc/USceltaSierc.h"
#include "platform/corlin/Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;
using namespace sierc;
using checkdata::TDatiSierc;

namespace {

fs::path Cartella(const std::string& nome)
{
    fs::path p = fs::path(MOVRA_TEST_TMP) / "sierc" / nome;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Esegui(const std::string& comando, int& esito)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(comando.c_str(), "r"), pclose);
    char buf[512];
    while (p && fgets(buf, sizeof buf, p.get()))
        out += buf;
    esito = pclose(p.release());
    return out;
}

TSorgentiSierc SorgentiTelaio()
{
    TSorgentiSierc s;
    s.Dati.InputEseguito = true;
    s.Dati.NumCombNoSism = 1;
    s.Dati.NumCombSismX = 2;
    s.Dati.NumCombSismY = 3;
    s.Dati.VetCampate = {{1, checkdata::TDatiSierc_TipoElem_CopTraIntX}};
    s.NumLivelli = 3;
    TPianoSierc base;
    base.HaNodi = true;
    TPianoSierc p1{true, 3.0, 10.0, 6.0, 25, 120000.5, 80000, 5e9, 500, 300, 480, 310};
    TPianoSierc p2{true, 6.0, 12.0, 6.5, 20, 90000, 60000, 4e9, 510, 290, 470, 320};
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
    return s;
}

} // namespace

TEST(SiercFile, LeVentitreSezioniInOrdineLetteDaUnLettoreIndipendente)
{
    std::vector<std::string> righe;
    const auto e = GeneraDatiSierc(SorgentiTelaio(), righe);
    ASSERT_FALSE(e.Bloccata);
    const fs::path f = Cartella("frame") / "Archivio.mvq.SIERC";
    ScriviRigheFile(f, righe);
    int esito = 0;
    const std::string out =
        Esegui("python3 " MOVRA_SOURCE_DIR "/tests/modules/sierc/riferimenti/sezioni_sierc.py '" + f.string() + "'", esito);
    ASSERT_EQ(esito, 0) << out;
    // The reader's sections in order, each with the count our reader finds.
    const auto sezioni = LeggiSezioniSierc(LeggiRigheFile(f));
    ASSERT_EQ(sezioni.size(), 23u);
    std::string atteso;
    for (const auto& s : sezioni)
        atteso += s.Intestazione + "|" + std::to_string(s.Valori.size()) + "\n";
    EXPECT_EQ(out, atteso);
    EXPECT_EQ(sezioni[7].Valori.size(), 18u + 12 * 2 + 2 * 1);
    EXPECT_EQ(sezioni[8].Valori.size(), 17u);
    // A section without a source says so, and holds no value.
    EXPECT_EQ(sezioni[0].Valori.size(), 19u);
    EXPECT_TRUE(sezioni[5].Valori.empty());
    EXPECT_FALSE(e.Avvisi.empty());
    // The seismic input of a site without spectra: its two rows, zero ordinates, said.
    EXPECT_EQ(sezioni[1].Valori.size(), 15u + 204 * 2);
    EXPECT_NE(std::find(e.Avvisi.begin(), e.Avvisi.end(),
                        "Input sismico: spettri del sito non calcolati, ordinate a zero."),
              e.Avvisi.end());
}

TEST(SiercFile, GeometriaComeACalcolo)
{
    struct Caso {
        int interrati;
        std::vector<std::string> attesi;
    };
    const std::vector<std::string> coda = {"5.40", "1.50", "false", "false", "false", "false",
                                           "0.04", "0.04", "1",    "3.50", "6.00"};
    const Caso casi[] = {
        {0,
         {"6.00", "12.00", "1.50", "6.50", "2.00",
          "1", "3.00", "10.00", "6.00", "25.00", "120000.50", "80000.00", "500000.00", "5.00", "3.00", "4.80", "3.10",
          "2", "6.00", "12.00", "6.50", "20.00", "90000.00", "60000.00", "400000.00", "5.10", "2.90", "4.70", "3.20"}},
        {1,
         {"6.00", "12.00", "1.50", "6.50", "2.00",
          "1", "3.00", "12.00", "6.50", "20.00", "90000.00", "60000.00", "400000.00", "5.10", "2.90", "4.70", "3.20"}},
        {2, {"6.00", "0.00", "1.50", "0.00", "2.00"}},
    };
    for (const auto& c : casi) {
        auto s = SorgentiTelaio();
        s.Dati.NumPianiInt = c.interrati;
        std::vector<std::string> righe, avvisi;
        ScriviSezioneGeometria(s, righe, avvisi);
        auto attesi = c.attesi;
        attesi.insert(attesi.end(), coda.begin(), coda.end());
        // The last storey's mean level (the building's height without storeys), then the pre-existing zeros.
        attesi.push_back(c.interrati < 2 ? "6.00" : "6.00");
        attesi.insert(attesi.end(), {"0", "0", "0"});
        ASSERT_EQ(righe.size(), attesi.size() + 2) << c.interrati;
        EXPECT_EQ(righe[0], "//GEOMETRIA");
        EXPECT_EQ(righe[1], std::to_string(attesi.size()));
        EXPECT_EQ(std::vector<std::string>(righe.begin() + 2, righe.end()), attesi) << c.interrati;
        EXPECT_TRUE(avvisi.empty());
    }
}

TEST(SiercFile, RegolaritaDaiControlliDellaStruttura)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso {
        const char* nome;
        uint8_t duttilita;
        std::array<bool, 4> pianta, altezza;
        std::vector<float> varRigY;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"telaio in classe B", 2, {true, true, false, true}, {true, true, true, false}, {0, 1, 2},
         {"si", "si", "si", "si", "si", "si", "no", "no", "si", "si", "si", "no", "si", "0", "0", "1", "1"}},
        {"classe A: resistenze non chieste", 1, {false, false, true, false}, {false, true, false, true}, {0, 25},
         {"no", "no", "no", "no", "no", "no", "si", "si", "no", "no", "si", "no", "no", "2", "2", "0", "0"}},
        {"variazione non numerica", 2, {true, true, true, true}, {true, true, false, true}, {0, nan},
         {"si", "si", "si", "si", "si", "si", "si", "si", "si", "si", "si", "no", "no", "1", "1", "0", "0"}},
        {"nessun piano", 2, {true, true, true, true}, {true, true, true, true}, {},
         {"si", "si", "si", "si", "si", "si", "si", "si", "si", "si", "si", "no", "si", "0", "0", "0", "0"}},
    };
    for (const auto& c : casi) {
        auto s = SorgentiTelaio();
        s.ClasseDuttilita = c.duttilita;
        s.DatiStruCASierc.RegPia.Esito = c.pianta;
        s.DatiStruCASierc.RegAlt.Esito = c.altezza;
        s.DatiStruCASierc.RegAlt.VarRigY = c.varRigY;
        std::vector<std::string> righe, avvisi;
        ScriviSezioneRegolarita(s, righe, avvisi);
        ASSERT_EQ(righe.size(), 19u) << c.nome;
        EXPECT_EQ(righe[0], "//REGOLARITA'");
        EXPECT_EQ(righe[1], "17");
        EXPECT_EQ(std::vector<std::string>(righe.begin() + 2, righe.end()), c.attesi) << c.nome;
    }
}

TEST(SiercFile, SenzaSorgenteIntestazioneZeroValoriEAvviso)
{
    auto s = SorgentiTelaio();
    s.HaStruCA = false;
    s.Piani.clear();
    std::vector<std::string> righe, avvisi;
    ScriviSezioneGeometria(s, righe, avvisi);
    ScriviSezioneRegolarita(s, righe, avvisi);
    EXPECT_EQ(righe, (std::vector<std::string>{"//GEOMETRIA", "0", "//REGOLARITA'", "0"}));
    ASSERT_EQ(avvisi.size(), 2u);
    EXPECT_NE(avvisi[0].find("calcolo"), std::string::npos);
    EXPECT_NE(avvisi[1].find("regolarità"), std::string::npos);
}

TEST(SiercFile, ControlloBloccanteNonScriveNulla)
{
    auto s = SorgentiTelaio();
    s.Dati.NumCombSismY = 0;
    std::vector<std::string> righe{"riga del chiamante"};
    const auto e = GeneraDatiSierc(s, righe);
    EXPECT_TRUE(e.Bloccata);
    EXPECT_EQ(righe, std::vector<std::string>{"riga del chiamante"});
    EXPECT_EQ(e.Messaggi, std::vector<std::string>{"- Controllare la combinazione sismica Y"});
}

TEST(SiercFile, FileDanneggiatoRifiutatoConLaRagione)
{
    std::vector<std::string> buone;
    ASSERT_FALSE(GeneraDatiSierc(SorgentiTelaio(), buone).Bloccata);
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::string>&)> guasta;
        const char* motivo;
    };
    const Caso casi[] = {
        {"intestazione sbagliata", [](auto& r) { r[0] = "//DATI"; }, "si attendeva"},
        {"conteggio non intero", [](auto& r) { r[1] = "x"; }, "non è un intero"},
        {"conteggio oltre la fine", [](auto& r) { r[r.size() - 1] = "99"; }, "ne restano"},
        {"file troncato", [](auto& r) { r.resize(r.size() / 2); }, "SI-ERC"},
        {"righe in coda", [](auto& r) { r.push_back("x"); }, "dopo l'ultima sezione"},
    };
    for (const auto& c : casi) {
        auto r = buone;
        c.guasta(r);
        try {
            LeggiSezioniSierc(r);
            ADD_FAILURE() << c.nome;
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << c.nome << ": " << e.what();
        }
    }
}

namespace {

// The frame's data file with footings tied by ground beams, whose
// foundations page holds two numbers to be typed in ("da inserire").
fs::path FileDelModulo(const std::string& nome)
{
    auto s = SorgentiTelaio();
    s.FondDirette = true;
    s.TraviCollegamento = true;
    std::vector<std::string> righe;
    EXPECT_FALSE(GeneraDatiSierc(s, righe).Bloccata);
    const fs::path f = Cartella(nome) / "Archivio.mvq.SIERC";
    ScriviRigheFile(f, righe);
    return f;
}

std::string Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr int SezioneFondazioni = 6; // the window's page 6

} // namespace

TEST(SiercModulo, UscireSenzaModificheNonScriveNulla)
{
    const fs::path f = FileDelModulo("modulo-invariato");
    const std::string prima = Byte(f);
    const auto ora = fs::last_write_time(f);
    TModuloSierc m;
    m.Apri(f);
    EXPECT_TRUE(m.PresenzaCA);
    EXPECT_TRUE(m.PresenzaPareti);
    EXPECT_FALSE(m.Salvato);
    EXPECT_EQ(m.Sezione(SezioneFondazioni),
              (std::vector<std::string>{"si", "2", "true", "numero plinti", "da inserire", "da inserire"}));
    // While the pages are filled the edits are the compile's own: ignored.
    EXPECT_TRUE(m.CaricamentoDati);
    EXPECT_FALSE(m.ImpostaNumero(SezioneFondazioni, 4, "12"));
    m.CaricamentoDati = false;
    // A value typed equal to the stored one, a refused number, a position
    // the section does not hold: no change.
    EXPECT_TRUE(m.ImpostaTesto(SezioneFondazioni, 1, "2"));
    EXPECT_FALSE(m.ImpostaNumero(SezioneFondazioni, 4, "dodici"));
    EXPECT_FALSE(m.ImpostaTesto(SezioneFondazioni, 6, "x"));
    EXPECT_FALSE(m.ImpostaTesto(NumSezioniSierc, 0, "x"));
    EXPECT_FALSE(m.DatiModificati);
    // Asked to import, there is nothing to import: the file is not touched.
    EXPECT_EQ(m.Chiudi(true), RisultatoNessunaModifica);
    EXPECT_EQ(Byte(f), prima);
    EXPECT_EQ(fs::last_write_time(f), ora);
    EXPECT_FALSE(fs::exists(fs::path(f.string() + ".tmp")));
}

TEST(SiercModulo, CampoNumericoNonValidoTieneIlValoreESegnato)
{
    struct Caso {
        const char* digitato;
        const char* valore; // nullptr: refused
    };
    const Caso casi[] = {
        {"12", "12"},     {" 7 ", "7"},    {"1,25", "1.25"}, {"-0.5", "-0.5"}, {"+3.", "3"}, {"-.5", "-0.5"},
        {"", nullptr},    {"  ", nullptr}, {"abc", nullptr}, {"1.2.3", nullptr}, {"1,2.3", nullptr},
        {"1e3", nullptr}, {"nan", nullptr}, {"inf", nullptr}, {"-", nullptr},   {"1 2", nullptr}, {"12m", nullptr},
    };
    const fs::path f = FileDelModulo("modulo-numeri");
    TModuloSierc m;
    m.Apri(f);
    m.CaricamentoDati = false;
    ASSERT_TRUE(m.ImpostaNumero(SezioneFondazioni, 4, "40"));
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string("\"") + c.digitato + "\"");
        std::string v = "prima";
        EXPECT_EQ(NumeroCampoSierc(c.digitato, v), c.valore != nullptr);
        const std::string vecchio = m.Valore(SezioneFondazioni, 4);
        EXPECT_EQ(m.ImpostaNumero(SezioneFondazioni, 4, c.digitato), c.valore != nullptr);
        if (c.valore != nullptr) {
            EXPECT_EQ(v, c.valore);
            EXPECT_EQ(m.Valore(SezioneFondazioni, 4), c.valore);
            EXPECT_FALSE(m.CampoSegnato(SezioneFondazioni, 4));
        } else {
            EXPECT_EQ(v, "prima");
            EXPECT_EQ(m.Valore(SezioneFondazioni, 4), vecchio);
            EXPECT_TRUE(m.CampoSegnato(SezioneFondazioni, 4));
        }
        // The other field keeps its own state.
        EXPECT_FALSE(m.CampoSegnato(SezioneFondazioni, 5));
    }
    // A mark goes with the next good value, typed or chosen.
    EXPECT_FALSE(m.ImpostaNumero(SezioneFondazioni, 5, "x"));
    EXPECT_EQ(m.CampiSegnati().size(), 2u);
    EXPECT_TRUE(m.ImpostaTesto(SezioneFondazioni, 5, "da inserire"));
    EXPECT_FALSE(m.CampoSegnato(SezioneFondazioni, 5));
}

TEST(SiercModulo, ModificaScrittaSoloNellaSuaRigaERiletta)
{
    const fs::path f = FileDelModulo("modulo-modifica");
    const auto originali = LeggiRigheFile(f);
    TModuloSierc m;
    m.Apri(f);
    m.CaricamentoDati = false;
    ASSERT_TRUE(m.ImpostaNumero(SezioneFondazioni, 4, "12"));
    EXPECT_TRUE(m.DatiModificati);
    // Declined: the edits are dropped, the file stays.
    {
        TModuloSierc rifiutato = m;
        EXPECT_EQ(rifiutato.Chiudi(false), RisultatoNessunaModifica);
        EXPECT_EQ(LeggiRigheFile(f), originali);
    }
    EXPECT_EQ(m.Chiudi(true), RisultatoModificheImportate);
    const auto scritte = LeggiRigheFile(f);
    // The diff: the edited value's line and the trailer, nothing else.
    ASSERT_EQ(scritte.size(), originali.size() + 2);
    std::vector<std::size_t> cambiate;
    for (std::size_t i = 0; i < originali.size(); ++i)
        if (scritte[i] != originali[i])
            cambiate.push_back(i);
    ASSERT_EQ(cambiate.size(), 1u);
    EXPECT_EQ(originali[cambiate[0]], "da inserire");
    EXPECT_EQ(scritte[cambiate[0]], "12");
    EXPECT_EQ(scritte[scritte.size() - 2], std::string(61, '#'));
    EXPECT_EQ(scritte.back(), "Salvato");
    // The independent reader of the frame still finds the 23 sections.
    int esito = 0;
    const std::string out =
        Esegui("python3 " MOVRA_SOURCE_DIR "/tests/modules/sierc/riferimenti/sezioni_sierc.py '" + f.string() + "'", esito);
    EXPECT_EQ(esito, 0) << out;
    // Opened again: saved, the value there, nothing modified.
    TModuloSierc riaperto;
    riaperto.Apri(f);
    EXPECT_TRUE(riaperto.Salvato);
    EXPECT_FALSE(riaperto.DatiModificati);
    EXPECT_EQ(riaperto.Valore(SezioneFondazioni, 4), "12");
    EXPECT_EQ(riaperto.ScriviSezioni(), scritte);
    // Lines after the sections other than the window's trailer are refused,
    // and the module keeps what it held.
    auto guaste = scritte;
    guaste.back() = "Salvato?";
    ScriviRigheFile(f, guaste);
    EXPECT_THROW(riaperto.Apri(f), vantor::EMovra);
    EXPECT_EQ(riaperto.Valore(SezioneFondazioni, 4), "12");
    EXPECT_TRUE(riaperto.Salvato);
}

TEST(SiercFile, FormatiDeiValori)
{
    EXPECT_EQ(FmtF(12.5), "12.50");
    EXPECT_EQ(FmtF(0), "0.00");
    EXPECT_EQ(FmtF(-0.004), "-0.00");
    EXPECT_EQ(FmtF(3.14159, 3), "3.142");
    // "%f" rounds the binary value to nearest, ties to even, as the C
    // library does (riferimenti/formati_sierc.py): no truncation, no
    // rounding of a float before the division.
    const struct {
        double v;
        int decimali;
        const char* testo;
    } casi[] = {{0.0399, 2, "0.04"},   {0.0349, 2, "0.03"},   {0.125, 2, "0.12"},  {0.375, 2, "0.38"},
                {2.675, 2, "2.67"},    {1.005, 2, "1.00"},    {1 / 0.8, 2, "1.25"}, {1 / 3.2, 2, "0.31"},
                {89190.0 / 100, 2, "891.90"}, {0.00415, 4, "0.0042"}, {0.00045, 4, "0.0004"},
                {static_cast<float>(0.1) * 9.81, 4, "0.9810"}};
    for (const auto& c : casi)
        EXPECT_EQ(FmtF(c.v, c.decimali), c.testo) << c.v;
    EXPECT_EQ(FmtI(-7), "-7");
    EXPECT_EQ(FmtB(true), "true");
}

TEST(SiercScelta, StimaPianiInterrati)
{
    struct Caso {
        std::vector<double> x, y;
        int atteso;
    };
    const Caso casi[] = {
        {{0, 5000, 4000, 3000, 100, 90}, {0, 6000, 5000, 4000, 120, 100}, 3}, // three stiff basements
        {{0, 900, 100, 90}, {0, 800, 100, 90}, 0},                           // first at most ten times in both
        {{0, 901, 100, 90}, {0, 10, 100, 90}, 1},                            // either direction counts
        {{0}, {0}, 0},
    };
    for (const auto& c : casi)
        EXPECT_EQ(StimaPianiInterrati(c.x, c.y), c.atteso);
}

TEST(SiercScelta, CombinazioniOfferte)
{
    // Positions: seismic X 4, Y 5, Z 6, further kinds 7 and 8.
    const std::vector<std::array<double, 9>> coeff = {
        {},                                 // 1: no seismic action
        {0, 1.3, 1.5, 0, 1, 0.3, 0, 0, 0},  // 2: X dominant
        {0, 1, 0.3, 0, 0.3, -1, 0, 0, 0},   // 3: Y dominant by magnitude
        {0, 1, 0, 0, 0, 0, 1, 0, 0},        // 4: vertical only, offered nowhere
        {0, 1, 0, 0, 1, 1, 0, 0, 0},        // 5: tie goes to Y
        {0, 1, 0, 0, 0, 0, 0, 1, 0},        // 6: torsion only, offered nowhere
    };
    const auto o = ClassificaCombinazioni(6, {4, 5, 6, 7, 8}, [&](int c, int p) {
        return coeff[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(p)];
    });
    EXPECT_EQ(o.NoSism, std::vector<int>{1});
    EXPECT_EQ(o.SismX, std::vector<int>{2});
    EXPECT_EQ(o.SismY, (std::vector<int>{3, 5}));
}

TEST(SiercScelta, ElementiSelezionabili)
{
    checkdata::TCampata c;
    c.EsitoVerifica = checkdata::EV_OK;
    c.Forma = u'R';
    EXPECT_TRUE(CampataSelezionabile(c, true));
    EXPECT_FALSE(CampataSelezionabile(c, false)); // in the basement storeys
    c.Forma = u'T';
    EXPECT_TRUE(CampataSelezionabile(c, true));
    c.Forma = u'I';
    EXPECT_FALSE(CampataSelezionabile(c, true));
    c.Forma = u'R';
    c.EsitoVerifica = checkdata::EV_None;
    EXPECT_FALSE(CampataSelezionabile(c, true));
    c.EsitoVerifica = checkdata::EV_KO; // checked, failed: still representative
    c.Mater = checkdata::MatAcciaio;
    EXPECT_FALSE(CampataSelezionabile(c, true));
    c.Mater = checkdata::MatCA;
    c.Mat_CA.V().SetBool(checkdata::TCampata_Mat_CA::ManipolazioneFerri, true);
    EXPECT_FALSE(CampataSelezionabile(c, true));

    checkdata::TColonna k;
    k.EsitoVerifica = checkdata::EV_OK;
    for (auto [forma, atteso] : {std::pair{u'R', true}, {u'C', true}, {u'T', false}, {u'L', false}}) {
        k.Forma = forma;
        EXPECT_EQ(ColonnaSelezionabile(k, true), atteso);
    }

    auto p = std::make_unique<checkdata::TParete>();
    p->EsitoVerifica = checkdata::EV_OK;
    p->NewVer = true;
    EXPECT_FALSE(PareteSelezionabile(*p, false));
    EXPECT_TRUE(PareteSelezionabile(*p, true)); // non-linear static: taken as new and seismic
    p->Sismica = true;
    EXPECT_TRUE(PareteSelezionabile(*p, false));
    p->Mater = checkdata::MatMuratura;
    EXPECT_FALSE(PareteSelezionabile(*p, true));
}

TEST(SiercScelta, AssegnazioneEScelteDelRecord)
{
    TVetDatiVer travi(5), pilastri(4);
    for (auto* v : {&travi, &pilastri})
        for (std::size_t i = 1; i < v->size(); ++i)
            (*v)[i].Pre = i != 2;
    // A kind the family does not admit, an element that cannot be picked,
    // a number outside the family: refused, nothing changed.
    EXPECT_FALSE(AssegnaTipo(TVisVerSelElem::SelElem_Travi, travi, 1, checkdata::TDatiSierc_TipoElem_PilCen));
    EXPECT_FALSE(AssegnaTipo(TVisVerSelElem::SelElem_Travi, travi, 2, checkdata::TDatiSierc_TipoElem_CopTraIntX));
    EXPECT_FALSE(AssegnaTipo(TVisVerSelElem::SelElem_Travi, travi, 5, checkdata::TDatiSierc_TipoElem_CopTraIntX));
    EXPECT_FALSE(AssegnaTipo(TVisVerSelElem::SelElem_Pilastri, pilastri, 1, checkdata::TDatiSierc_TipoElem_Parete));
    EXPECT_TRUE(ScelteDaDatiVer(travi).empty());
    EXPECT_TRUE(AssegnaTipo(TVisVerSelElem::SelElem_Travi, travi, 4, checkdata::TDatiSierc_TipoElem_CopTraEstY));
    EXPECT_TRUE(AssegnaTipo(TVisVerSelElem::SelElem_Travi, travi, 1, checkdata::TDatiSierc_TipoElem_PiaTraIntX));
    EXPECT_TRUE(AssegnaTipo(TVisVerSelElem::SelElem_Pilastri, pilastri, 3, checkdata::TDatiSierc_TipoElem_PilAng));
    const auto scelte = ScelteDaDatiVer(travi);
    ASSERT_EQ(scelte.size(), 2u);
    EXPECT_EQ(scelte[0], (checkdata::TDatiSierc_Elem{1, checkdata::TDatiSierc_TipoElem_PiaTraIntX}));
    EXPECT_EQ(scelte[1], (checkdata::TDatiSierc_Elem{4, checkdata::TDatiSierc_TipoElem_CopTraEstY}));

    // The record written and read back equal; its picks come back on the
    // entries, a pick beyond the family or no longer pickable is dropped.
    TDatiSierc d;
    d.InputEseguito = true;
    d.NumPianiInt = 1;
    d.NumCombNoSism = 3;
    d.NumCombSismX = 4;
    d.NumCombSismY = 5;
    d.VetCampate = scelte;
    d.VetCampate.push_back({9, checkdata::TDatiSierc_TipoElem_CopTraIntX});
    d.VetColonne = ScelteDaDatiVer(pilastri);
    const fs::path f = Cartella("record") / "Archivio.mvq.DatiSierc";
    d.Scrive(f);
    TDatiSierc letto;
    letto.Legge(f);
    EXPECT_EQ(letto.InputEseguito, d.InputEseguito);
    EXPECT_EQ(letto.NumPianiInt, 1);
    EXPECT_EQ(letto.NumCombSismY, 5);
    EXPECT_EQ(letto.VetCampate, d.VetCampate);
    EXPECT_EQ(letto.VetColonne, d.VetColonne);
    TVetDatiVer nuove(5);
    for (std::size_t i = 1; i < nuove.size(); ++i)
        nuove[i].Pre = i != 4; // element 4 no longer pickable
    RipristinaTipi(letto.VetCampate, nuove);
    EXPECT_EQ(ScelteDaDatiVer(nuove),
              (std::vector<checkdata::TDatiSierc_Elem>{{1, checkdata::TDatiSierc_TipoElem_PiaTraIntX}}));
}

TEST(SiercScelta, TabellaDeiTipi)
{
    EXPECT_STREQ(TabInfoTipoElemSierc[0].Caption, "Non def.");
    EXPECT_STREQ(TabInfoTipoElemSierc[4].Descrizione, "Pilastro angolo");
    EXPECT_STREQ(TabInfoTipoElemSierc[13].Abbreviazione, "Parete sismica");
    EXPECT_EQ(TabInfoTipoElemSierc[9].B, 255);
}

TEST(SiercFile, DatiGeneraliGeomorfologiaTipologia)
{
    auto s = SorgentiTelaio();
    s.NomeProgetto = "Scuola di Cosenza";
    s.Normativa = 6;
    s.TipoIntervento = 1;
    s.ClasseUso = 3;
    s.Provincia = "CS";
    s.Comune = "Cosenza";
    s.Latitudine = 39.29836;
    s.Longitudine = 16.25391;
    s.CategoriaSuolo = 3;
    s.Isolatori = true;
    s.RegolareInAltezza = false;
    std::vector<std::string> righe, avvisi;
    ScriviSezioneDatiGenerali(s, righe);
    ScriviSezioneGeomorfologia(s, righe, avvisi);
    ScriviSezioneTipologia(s, righe);
    const std::vector<std::string> attesi = {
        "//DATI GENERALI", "19", "Scuola di Cosenza", "1", "0", "false", "1", "false", "false", "false", "false",
        "false", "false", "false", "false", "false", "2", "CS", "Cosenza", "39.2984", "16.2539",
        "//GEOMORFOLOGIA", "11", "2", "0", "0", "false", "false", "0", "false", "0", "0.00", "0", "0",
        "//TIPOLOGIA/DESTINAZIONE D'USO", "13", "0", "0", "0", "0", "0", "false", "true", "true", "false", "0", "0",
        "0", "0"};
    EXPECT_EQ(righe, attesi);
    EXPECT_EQ(avvisi.size(), 1u); // the water table is left to fill

    // The drift-limit choice of the non-structural walls: item 1 where the
    // engineer sets the limit, codes by design code; an empty name keeps its line.
    struct Caso {
        uint8_t norma, limite;
        const char* atteso;
    };
    for (const Caso c : {Caso{6, 1, "0"}, Caso{6, 2, "1"}, Caso{6, 4, "0"}, Caso{6, 5, "1"}, Caso{5, 1, "1"},
                         Caso{5, 2, "0"}, Caso{5, 3, "0"}, Caso{5, 4, "1"}}) {
        s.Normativa = c.norma;
        s.ValoreLimiteSL = c.limite;
        s.NomeProgetto.clear();
        std::vector<std::string> r;
        ScriviSezioneTipologia(s, r);
        EXPECT_EQ(r[2 + 4], c.atteso) << int(c.norma) << " " << int(c.limite);
        r.clear();
        ScriviSezioneDatiGenerali(s, r);
        EXPECT_EQ(r[2], "");
        EXPECT_EQ(r[3], c.norma == 5 ? "0" : "1");
    }
}

TEST(SiercFile, IdentificazioneStrutturale)
{
    struct Caso {
        const char* nome;
        uint8_t analisi, classeUso;
        bool isolatori;
        double ecc;
        std::size_t valoriPiano; // 1 + 2n per storey row
        std::vector<std::string> testa, coda;
    };
    const Caso casi[] = {
        {"dinamica, classe II", 1, 2, false, 5, 5,
         {"1", "1", "3.00", "2.50", "1", "0.512", "0.431", "45.00", "0.00", "0.00"},
         {"1", "4", "2", "1", "0.51", "80.00", "0.50", "1.00", "2", "0.43", "1.00", "78.00", "2.00", "0.00", "0.00", "0", "0"}},
        {"statica, classe IV con isolatori", 0, 4, true, 10, 9,
         {"1", "0", "3.00", "2.50", "1", "0", "0", "45.00", "0.00", "0.00"},
         {"2", "4", "0.00", "0.00", "0", "0"}},
        {"non lineare", 2, 3, false, 4.994, 7,
         {"1", "2", "0.00", "0.00", "1", "0", "0", "45.00", "0.00", "0.00"},
         {"0", "4", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0", "0"}},
    };
    for (const auto& c : casi) {
        auto s = SorgentiTelaio();
        s.TipoAnalisi = c.analisi;
        s.ClasseUso = c.classeUso;
        s.Isolatori = c.isolatori;
        s.EccentricitaAccidentale = c.ecc;
        s.qX = 3;
        s.qY = 2.5;
        s.HaModi = true;
        s.PeriodoX = 0.5124;
        s.PeriodoY = 0.4306;
        s.Modi = {{0.5124, 80, 0.5, 1}, {0.4306, 1, 78, 2}};
        std::vector<std::string> righe, avvisi;
        ScriviSezioneIdentificazione(s, righe, avvisi);
        ASSERT_GT(righe.size(), 2u);
        EXPECT_EQ(righe[0], "//IDENTIFICAZIONE STRUTTURALE");
        std::vector<std::string> v(righe.begin() + 2, righe.end());
        EXPECT_EQ(righe[1], std::to_string(v.size()));
        ASSERT_EQ(v.size(), c.testa.size() + 2 * c.valoriPiano + c.coda.size()) << c.nome;
        EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 10), c.testa) << c.nome;
        EXPECT_EQ(v[10], "1");
        EXPECT_EQ(v[10 + c.valoriPiano], "2");
        EXPECT_EQ(std::vector<std::string>(v.end() - static_cast<std::ptrdiff_t>(c.coda.size()), v.end()), c.coda)
            << c.nome;
        EXPECT_FALSE(avvisi.empty());
    }
}

TEST(SiercFile, TagliAllaBaseESpostamentiDeiPiani)
{
    // daN / 100 → kN at two decimals, cm / 100 → m at four
    // (riferimenti/spostamenti_tagli_sierc.py); use class III asks SLO,
    // SLD and SLV, and the calculation without SLO results leaves its
    // columns at zero with a warning naming it.
    auto s = SorgentiTelaio();
    s.ClasseUso = 3;
    s.HaTagliBase = true;
    s.TaglioBaseX = -12345.6;
    s.TaglioBaseY = 9876.4;
    s.SpostamentiPiani[1] = {{0, 0}, {0.21, 0.3}, {0.42, 0.61}};
    s.SpostamentiPiani[2] = {{0, 0}, {1.23456, 1.5}, {2.5, 3.14159}};
    std::vector<std::string> righe, avvisi;
    ScriviSezioneIdentificazione(s, righe, avvisi);
    ASSERT_GT(righe.size(), 2u);
    const std::vector<std::string> v(righe.begin() + 2, righe.end());
    ASSERT_GE(v.size(), 24u);
    EXPECT_EQ(v[8], "-123.46");
    EXPECT_EQ(v[9], "98.76");
    const std::vector<std::string> piani = {"1", "0.0000", "0.0000", "0.0021", "0.0030", "0.0123", "0.0150",
                                            "2", "0.0000", "0.0000", "0.0042", "0.0061", "0.0250", "0.0314"};
    EXPECT_EQ(std::vector<std::string>(v.begin() + 10, v.begin() + 24), piani);
    const auto ha = [&](const std::string& t) {
        return std::any_of(avvisi.begin(), avvisi.end(), [&](const std::string& a) { return a.find(t) != std::string::npos; });
    };
    EXPECT_TRUE(ha("spostamenti dei piani per SLO a zero"));
    EXPECT_FALSE(ha("per SLD"));
    EXPECT_FALSE(ha("per SLV"));
    EXPECT_FALSE(ha("tagli alla base"));
    EXPECT_TRUE(ha("rapporti Smax, Smin a zero"));
    // Without the shears nor a state's results the warnings say which.
    s.HaTagliBase = false;
    s.SpostamentiPiani[2].clear();
    avvisi.clear();
    righe.clear();
    ScriviSezioneIdentificazione(s, righe, avvisi);
    EXPECT_EQ(righe[2 + 8], "0.00");
    EXPECT_EQ(righe[2 + 10 + 5], "0.0000");
    EXPECT_TRUE(ha("tagli alla base a zero"));
    EXPECT_TRUE(ha("spostamenti dei piani per SLV a zero"));
    EXPECT_FALSE(ha("per SLD"));
}

TEST(SiercFile, IdentificazioneDalleAnalisiPushover)
{
    // A non-linear static analysis: periods T*, base shears Γ·F*y (daN →
    // kN), the storeys' displacements the two pushovers recorded on
    // reaching SLD and SLV (cm → m) and their Γ and first-mode masses
    // (riferimenti/pushover_sierc.py).
    auto s = SorgentiTelaio();
    s.TipoAnalisi = 2;
    auto& x = s.Pushover[0];
    auto& y = s.Pushover[1];
    x = {true, 0.8766, 1.25, 81.234, 1.25 * 98765, {{}, {{{}, 0.52, 1.61, 2.3}}, {{{}, 1.04, 3.27, 4.5}}}, {}};
    y = {true, 0.7, 1.31, 79.5, 1.31 * 75400, {{}, {{{}, 0.61, 1.88, 2.7}}, {{{}, 1.2, 3.9, 5.1}}}, {}};
    std::vector<std::string> righe, avvisi;
    ScriviSezioneIdentificazione(s, righe, avvisi);
    const std::vector<std::string> v(righe.begin() + 2, righe.end());
    ASSERT_EQ(v.size(), 10u + 2 * 5 + 2 + 4 + 4);
    EXPECT_EQ(std::vector<std::string>(v.begin() + 5, v.begin() + 7), (std::vector<std::string>{"0.877", "0.700"}));
    EXPECT_EQ(v[8], "1234.56");
    EXPECT_EQ(v[9], "987.74");
    EXPECT_EQ(std::vector<std::string>(v.begin() + 10, v.begin() + 20),
              (std::vector<std::string>{"1", "0.0052", "0.0061", "0.0161", "0.0188", "2", "0.0104", "0.0120", "0.0327",
                                        "0.0390"}));
    EXPECT_EQ(std::vector<std::string>(v.begin() + 22, v.begin() + 26),
              (std::vector<std::string>{"1.25", "1.31", "81.23", "79.50"}));
    for (const auto& a : avvisi)
        EXPECT_EQ(a.find("spostamenti dei piani"), std::string::npos) << a;
    const auto avviso = [&](const char* testo) {
        return std::any_of(avvisi.begin(), avvisi.end(),
                           [testo](const std::string& a) { return a.find(testo) != std::string::npos; });
    };
    // A state one pushover did not reach on a storey: that storey's
    // displacement at the end of the push's curve, where the push assesses
    // a state it never reached, with a warning; without the end of the
    // curve either, that state's columns at zero with a warning.
    y.SpostamentiPiani[2][1].reset();
    y.SpostamentiFine = {std::nullopt, 2.95, 6.21};
    righe.clear(), avvisi.clear();
    ScriviSezioneIdentificazione(s, righe, avvisi);
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 2 + 10, righe.begin() + 2 + 20),
              (std::vector<std::string>{"1", "0.0052", "0.0061", "0.0161", "0.0188", "2", "0.0104", "0.0621", "0.0327",
                                        "0.0390"}));
    EXPECT_TRUE(avviso("per SLD alla fine della curva di capacità"));
    y.SpostamentiFine.clear();
    righe.clear(), avvisi.clear();
    ScriviSezioneIdentificazione(s, righe, avvisi);
    EXPECT_EQ(righe[2 + 11], "0.0000");
    EXPECT_EQ(righe[2 + 13], "0.0161");
    EXPECT_TRUE(avviso("per SLD a zero (le analisi pushover scelte non hanno registrato"));
    // Use class III: the SLO columns, which no push records, stand at the
    // SLD point (the push's SLO capacity), with a note.
    y.SpostamentiPiani[2][1] = 1.2;
    const auto classe = s.ClasseUso;
    s.ClasseUso = 3;
    righe.clear(), avvisi.clear();
    ScriviSezioneIdentificazione(s, righe, avvisi);
    EXPECT_EQ(std::vector<std::string>(righe.begin() + 2 + 10, righe.begin() + 2 + 24),
              (std::vector<std::string>{"1", "0.0052", "0.0061", "0.0052", "0.0061", "0.0161", "0.0188", "2", "0.0104",
                                        "0.0120", "0.0104", "0.0120", "0.0327", "0.0390"}));
    EXPECT_TRUE(avviso("per SLO al punto di SLD della curva di capacità"));
    EXPECT_FALSE(avviso("per SLO a zero"));
    s.ClasseUso = classe;
    x.Presente = false;
    righe.clear(), avvisi.clear();
    ScriviSezioneIdentificazione(s, righe, avvisi);
    EXPECT_EQ(righe[2 + 5], "0");
    EXPECT_EQ(righe[2 + 8], "0.00");
    EXPECT_EQ(righe[2 + 22], "0.00");
    EXPECT_TRUE(std::any_of(avvisi.begin(), avvisi.end(),
                            [](const std::string& a) { return a.find("analisi pushover scelte non presenti") != std::string::npos; }));
}

TEST(SiercFile, PushoverLetteDaiRisultati)
{
    // The picks' seismic combination numbers index the stored analyses:
    // x the second, y the first; the storey cells as the run recorded them.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "sierc_pushover";
    fs::create_directories(dir);
    const fs::path calcolo = dir / "calcolo";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(calcolo);
    for (const int k : {1, 2}) {
        corlin::TFeCalcolo_Nl_Dati a;
        a.Risultato.TStar = 0.5f * k;
        a.Risultato.Gamma = 1.25f;
        a.Risultato.PercM1 = 80.0f + k;
        a.Risultato.FyStar = 98765;
        a.SpostamentiPiani.assign(2, {});
        a.SpostamentiPiani[1][1] = {1, 0.5 * k}; // SLD
        a.SpostamentiPiani[1][8] = {1, 2.0 * k}; // SLC
        // The nodes' last results: two pushed nodes at the base, two on
        // storey 1 and one not pushed (engine number 0).
        a.TagNodiNL = {0, 1, 2, 3, 4, 0};
        a.ValNodiNL.assign(6, {});
        a.ValNodiNL[3] = {1.2 * k, 0.4 * k, 0, 0, 0, 0};
        a.ValNodiNL[4] = {1.8 * k, 0.6 * k, 0, 0, 0, 0};
        a.ValNodiNL[5] = {100, 100, 0, 0, 0, 0};
        a.SalvaSuFile(calcolo, corlin::DirAnalisiNL(0, k == 2, 1, 1));
    }
    corlin::TSefInput sef;
    sef.Nodi.resize(6);
    for (const int n : {3, 4, 5})
        sef.Nodi[static_cast<std::size_t>(n)].Piano = 1;
    TSorgentiSierc s;
    s.Dati.NumCombSismX = 2;
    s.Dati.NumCombSismY = 1;
    RaccogliPushoverSierc(calcolo, s, &sef);
    ASSERT_TRUE(s.Pushover[0].Presente && s.Pushover[1].Presente);
    EXPECT_FLOAT_EQ(s.Pushover[0].Periodo, 1.0);
    EXPECT_FLOAT_EQ(s.Pushover[1].Periodo, 0.5);
    EXPECT_NEAR(s.Pushover[0].TaglioBase, 1.25 * 98765, 1e-6);
    EXPECT_FLOAT_EQ(s.Pushover[0].MassaPrimoModo, 82.0);
    ASSERT_EQ(s.Pushover[0].SpostamentiPiani.size(), 2u);
    EXPECT_EQ(s.Pushover[0].SpostamentiPiani[1][1], std::optional<double>(1.0));
    EXPECT_EQ(s.Pushover[0].SpostamentiPiani[1][3], std::optional<double>(4.0));
    EXPECT_FALSE(s.Pushover[0].SpostamentiPiani[1][0]); // SLO never recorded
    EXPECT_FALSE(s.Pushover[0].SpostamentiPiani[1][2]); // SLV not reached
    // The end of each curve along its own push (x: the second analysis,
    // pushing along X; y: the first, along Y), storey by storey
    // (riferimenti/pushover_sierc.py): the fallback of SLV, and of SLO the
    // SLD point.
    ASSERT_EQ(s.Pushover[0].SpostamentiFine.size(), 2u);
    EXPECT_EQ(s.Pushover[0].SpostamentiFine[0], std::optional<double>(0.0));
    EXPECT_NEAR(s.Pushover[0].SpostamentiFine[1].value_or(-1), 3.0, 1e-12);
    EXPECT_NEAR(s.Pushover[1].SpostamentiFine[1].value_or(-1), 0.5, 1e-12);
    TOrigineSpostamentoNL o{};
    EXPECT_NEAR(SpostamentoPianoPushoverSierc(s.Pushover[0], 1, 2, &o).value_or(-1), 3.0, 1e-12);
    EXPECT_EQ(o, TOrigineSpostamentoNL::FineCurva);
    EXPECT_EQ(SpostamentoPianoPushoverSierc(s.Pushover[0], 1, 0, &o), std::optional<double>(1.0));
    EXPECT_EQ(o, TOrigineSpostamentoNL::PuntoSLD);
    EXPECT_EQ(SpostamentoPianoPushoverSierc(s.Pushover[0], 1, 3, &o), std::optional<double>(4.0));
    EXPECT_EQ(o, TOrigineSpostamentoNL::Registrato);
    EXPECT_FALSE(SpostamentoPianoPushoverSierc(s.Pushover[0], 2, 2));
    // Without the solver input no level is known: no fallback.
    RaccogliPushoverSierc(calcolo, s);
    EXPECT_TRUE(s.Pushover[0].SpostamentiFine.empty());
    // An analysis the file does not hold: that direction absent.
    s.Dati.NumCombSismY = 3;
    RaccogliPushoverSierc(calcolo, s);
    EXPECT_TRUE(s.Pushover[0].Presente);
    EXPECT_FALSE(s.Pushover[1].Presente);
    fs::remove_all(dir);
}

TEST(SiercFile, RapportiSmaxSminDelleVerifiche)
{
    // The last four values: Smax and Smin at two decimals, then the
    // knowledge level and confidence factor left to the engineer
    // (riferimenti/rapporti_flessione_sierc.py); without a concrete
    // member checked in bending 0 and 0 with a warning, never the search's
    // starting bounds.
    const struct {
        bool trovati;
        double max, min;
        std::vector<std::string> coda;
        bool avviso;
    } casi[] = {
        {true, 1.0 / 0.8, 1.0 / 3.2, {"1.25", "0.31", "0", "0"}, false},
        {true, 1.0, 1.0, {"1.00", "1.00", "0", "0"}, false},
        {false, -3.4e38, 3.4e38, {"0.00", "0.00", "0", "0"}, true},
    };
    for (const auto& c : casi) {
        auto s = SorgentiTelaio();
        s.HaRapportiFlessione = c.trovati;
        s.RapportoMax = c.max;
        s.RapportoMin = c.min;
        std::vector<std::string> righe, avvisi;
        ScriviSezioneIdentificazione(s, righe, avvisi);
        ASSERT_GE(righe.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(righe.end() - 4, righe.end()), c.coda) << c.max;
        const bool avviso = std::any_of(avvisi.begin(), avvisi.end(), [](const std::string& a) {
            return a.find("rapporti Smax, Smin a zero") != std::string::npos;
        });
        EXPECT_EQ(avviso, c.avviso) << c.max;
    }
}

TEST(SiercScelta, TestiDeiTipiEDirezioneDellaParete)
{
    EXPECT_EQ(DescrizioneTipoElemSierc(checkdata::TDatiSierc_TipoElem_PilAng), "Pilastro d'angolo");
    EXPECT_EQ(DescrizioneTipoElemSierc(checkdata::TDatiSierc_TipoElem_PiaTraEstY), "Solaio tipo");
    EXPECT_EQ(DescrizioneTipoElemSierc(checkdata::TDatiSierc_TipoElem_CopTraIntX), "Ultimo solaio");
    EXPECT_EQ(DescrizioneTipoElemSierc(checkdata::TDatiSierc_TipoElem_Parete), "");
    EXPECT_EQ(DescrizioneDirezioneTrave(checkdata::TDatiSierc_TipoElem_PiaTraIntY), "Interna Y");
    EXPECT_EQ(DescrizioneDirezioneTrave(checkdata::TDatiSierc_TipoElem_CopTraEstX), "Esterna X");
    EXPECT_EQ(DescrizioneDirezioneTrave(checkdata::TDatiSierc_TipoElem_PilCen), "");
    // A wall along y takes the y value; exactly at 45° and along x, the x one.
    struct Caso {
        double xf, yf, atteso;
    };
    for (const Caso c : {Caso{0, 300, 2}, Caso{300, 0, 1}, Caso{300, 300, 1}, Caso{-100, 300, 2}, Caso{100, -300, 2},
                         Caso{-300, -100, 1}})
        EXPECT_EQ(ValorePerDirezioneParete(0, 0, c.xf, c.yf, 1, 2), c.atteso) << c.xf << " " << c.yf;
}

TEST(SiercScelta, PilastriTipoPiano)
{
    // Model storeys 0..3, nodes 1..2 each; the solver levels of the nodes
    // (node 2 of storey 3 has no solver node).
    const std::vector<std::vector<int>> livelli = {{-1, 0, 0}, {-1, 1, 1}, {-1, 2, 2}, {-1, 3, -1}};
    using checkdata::TDatiSierc_TipoElem_PilAng, checkdata::TDatiSierc_TipoElem_PilCen;
    const std::vector<TColonnaScelta> colonne = {
        {2, 1, TDatiSierc_TipoElem_PilCen}, // 0: level 2
        {2, 2, TDatiSierc_TipoElem_PilCen}, // 1: same slot, same storey: the first stays
        {3, 1, TDatiSierc_TipoElem_PilAng}, // 2: level 3
        {1, 1, TDatiSierc_TipoElem_PilCen}, // 3: level 1, the basement: left out
        {3, 2, TDatiSierc_TipoElem_PilAng}, // 4: no solver node: left out
    };
    const auto s = PilastriTipoPiano(colonne, livelli, 4, 1);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], (std::array<int, 5>{-1, 0, -1, -1, -1}));
    EXPECT_EQ(s[1], (std::array<int, 5>{-1, -1, -1, -1, 2}));
    // A lower top-node storey takes the slot from a column already there.
    const std::vector<std::vector<int>> stessoLivello = {{-1, 0}, {-1, 1}, {-1, 1}};
    const auto t = PilastriTipoPiano({{2, 1, TDatiSierc_TipoElem_PilCen}, {1, 1, TDatiSierc_TipoElem_PilCen}},
                                     stessoLivello, 2, 0);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][1], 1);
    // As many basement storeys as levels: no storey, no slot.
    EXPECT_TRUE(PilastriTipoPiano(colonne, livelli, 4, 3).empty());
    EXPECT_TRUE(PilastriTipoPiano(colonne, livelli, 4, 5).empty());
}

TEST(SiercRecord, ScrittoERilettoUgualeIlPiuRecenteOIlDanneggiatoRifiutatiSenzaPerdereNulla)
{
    TDatiSierc d;
    d.InputEseguito = true;
    d.NumPianiInt = 2;
    d.NumCombNoSism = 1;
    d.NumCombSismX = 7;
    d.NumCombSismY = 8;
    d.VetCampate = {{3, checkdata::TDatiSierc_TipoElem_PiaTraEstY}, {12, checkdata::TDatiSierc_TipoElem_CopTraIntX}};
    d.VetColonne = {{5, checkdata::TDatiSierc_TipoElem_PilAng}};
    d.VetPareti = {{2, checkdata::TDatiSierc_TipoElem_Parete}};
    const fs::path cartella = Cartella("record_danneggiato");
    const fs::path f = cartella / "Archivio.mvq.DatiSierc";
    d.Scrive(f);
    std::string byte;
    {
        std::ifstream in(f, std::ios::binary);
        byte.assign(std::istreambuf_iterator<char>(in), {});
    }
    // 4 + 1 + 16 and three counted arrays of 5-byte picks.
    ASSERT_EQ(byte.size(), 21u + 3 * 4 + 4 * 5);
    TDatiSierc letto;
    letto.Legge(f);
    EXPECT_EQ(letto.Versione, 2);
    EXPECT_EQ(letto.NumPianiInt, 2);
    EXPECT_EQ(letto.NumCombSismX, 7);
    EXPECT_EQ(letto.VetCampate, d.VetCampate);
    EXPECT_EQ(letto.VetColonne, d.VetColonne);
    EXPECT_EQ(letto.VetPareti, d.VetPareti);

    auto conVersione = [](std::string b, int32_t v) {
        for (int i = 0; i < 4; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return b;
    };
    std::string tipoFuori = byte;
    tipoFuori[21 + 4 + 4] = 14; // the first beam's kind
    struct Caso {
        const char* nome;
        std::string contenuto;
        const char* parola;
    };
    const std::vector<Caso> casi = {
        {"versione 3", conVersione(byte, 3), "più recente"},
        {"versione negativa", conVersione(byte, -1), "versione -1"},
        {"tipo fuori tabella", tipoFuori, "tipo di elemento 14 fuori tabella"},
        {"byte in coda", byte + std::string("\x01\x02", 2), "2 byte oltre la fine"},
        {"troncato", byte.substr(0, byte.size() - 3), "danneggiato"},
        {"conteggio oltre la fine", byte.substr(0, 21) + std::string("\xff\x00\x00\x00", 4), "danneggiato"},
        {"tre byte", byte.substr(0, 3), "danneggiato"},
    };
    for (const auto& c : casi) {
        {
            std::ofstream out(f, std::ios::binary | std::ios::trunc);
            out.write(c.contenuto.data(), static_cast<std::streamsize>(c.contenuto.size()));
        }
        TDatiSierc inMemoria = letto;
        try {
            inMemoria.Legge(f);
            ADD_FAILURE() << c.nome << ": letto senza errore";
        } catch (const vantor::EFileDanneggiato& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("Archivio.mvq.DatiSierc"), std::string::npos) << m;
            EXPECT_NE(m.find(c.parola), std::string::npos) << c.nome << ": " << m;
            EXPECT_NE(m.find("non è stato letto né modificato"), std::string::npos) << m;
        }
        // The picks in memory and the file stay as they were.
        EXPECT_EQ(inMemoria.VetCampate, d.VetCampate) << c.nome;
        EXPECT_EQ(inMemoria.NumCombSismY, 8) << c.nome;
        std::ifstream in(f, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.contenuto) << c.nome;
    }
    // An old file (version 1) or none at all gives an empty record, as before.
    {
        std::ofstream out(f, std::ios::binary | std::ios::trunc);
        const std::string v1 = conVersione(byte, 1);
        out.write(v1.data(), static_cast<std::streamsize>(v1.size()));
    }
    TDatiSierc vecchio = letto;
    vecchio.Legge(f);
    EXPECT_FALSE(vecchio.InputEseguito);
    EXPECT_TRUE(vecchio.VetCampate.empty());
    fs::remove(f);
    vecchio = letto;
    vecchio.Legge(f);
    EXPECT_TRUE(vecchio.VetColonne.empty());
}

namespace {

// The strata of riferimenti/stratigrafia_sierc.py: column 1 with its ground
// level 20 cm and the water table at 350 cm, column 2 without water.
vantor2::TEditorStrati StrataDelRiferimento()
{
    vantor2::TEditorStrati e;
    auto strato = [](const char* nome, float sp, float nspt, float cu) {
        vantor2::TStrato s;
        s.Nome = nome;
        s.Val[vantor2::TStrato::Spessore] = sp;
        s.Val[vantor2::TStrato::Nspt] = nspt;
        s.Val[vantor2::TStrato::CoesioneNonDrenata] = cu;
        return s;
    };
    vantor2::TColStrato a;
    a.Nome = "Colonna A";
    a.PosPianoPosa = 20;
    a.PresFalda = true;
    a.ProfFalda = 350;
    a.NumStrati = 3;
    a.Strati[1] = strato("Limo", 250, 12.7f, 0.45f);
    a.Strati[1].ImpostaDescrizione("limo sabbioso");
    a.Strati[2] = strato("Argilla", 400, 8.2f, 0.80f);
    a.Strati[3] = strato("Ghiaia", 600, 35, 0);
    vantor2::TColStrato b;
    b.Nome = "Colonna B";
    b.NumStrati = 1;
    b.Strati[1] = strato("Sabbia", 1000, 20, 0);
    e.aggiungiColonna(a);
    e.aggiungiColonna(b);
    return e;
}

} // namespace

TEST(SiercFile, FondazionePiuProfondaEStratigrafiaSottoDiEssa)
{
    using F = TFamigliaFondazioneSierc;
    const auto strati = StrataDelRiferimento();
    struct Caso {
        const char* nome;
        std::vector<TCandidatoFondazioneSierc> candidati;
        double profondita;
        const char* colonna; // nullptr: no strata
        std::size_t avvisi;
    };
    // Equal depths: the beam's column before the raft's, both before the
    // plinth's; a plinth's column 0 is the default (2); a foundation whose
    // base stays above its ground level does not count; a column that does
    // not exist gives no strata and a warning.
    const std::vector<Caso> casi = {
        {"pari", {{F::Trave, 120, 1}, {F::Platea, 100, 2}, {F::Plinto, 100, 2}}, 1.00, "Colonna A", 0},
        {"plinto piu profondo", {{F::Trave, 120, 1}, {F::Platea, 100, 2}, {F::Plinto, 130, 0}}, 1.30, "Colonna B", 0},
        {"nessuna", {}, 0.00, nullptr, 0},
        {"sopra il piano", {{F::Trave, 15, 1}}, 0.00, nullptr, 0},
        {"colonna mancante", {{F::Platea, 200, 7}, {F::Trave, 120, 1}}, 2.00, nullptr, 1},
    };
    for (const auto& c : casi) {
        std::vector<std::string> avvisi;
        const auto f = CercaFondazionePiuProfonda(c.candidati, strati, 2, avvisi);
        EXPECT_NEAR(f.Profondita, c.profondita, 1e-9) << c.nome;
        EXPECT_EQ(f.HaStratigrafia, c.colonna != nullptr) << c.nome;
        if (c.colonna != nullptr)
            EXPECT_EQ(f.Stratigrafia.Nome, c.colonna) << c.nome;
        EXPECT_EQ(avvisi.size(), c.avvisi) << c.nome;
    }
}

TEST(SiercFile, CondizioniStratigraficheEFaldaDellaStratigrafiaScelta)
{
    auto s = SorgentiTelaio();
    s.Latitudine = 39.29836;
    s.Longitudine = 16.25391;
    s.CategoriaTopografica = 2;
    std::vector<std::string> avvisi;
    const auto f = CercaFondazionePiuProfonda({{TFamigliaFondazioneSierc::Trave, 120, 1}}, StrataDelRiferimento(), 2,
                                              avvisi);
    s.ProfonditaFondazione = f.Profondita;
    s.HaStratigrafia = f.HaStratigrafia;
    s.StratigrafiaSierc = f.Stratigrafia;
    std::vector<std::string> righe;
    ScriviSezioneCondizioniStratigrafiche(s, righe);
    ScriviSezioneGeomorfologia(s, righe, avvisi);
    const std::vector<std::string> attesi = {
        "//CONDIZIONI STRATIGRAFICHE E TOPOGRAFICHE", "26", "0", "39.2984", "16.2539", "0", "1.00", "0", "1", "3",
        "Limo", "limo sabbioso", "2.50", "0", "12", "45.00",
        "Argilla", "", "6.50", "0", "8", "80.00",
        "Ghiaia", "", "12.50", "0", "35", "0.00",
        "//GEOMORFOLOGIA", "11", "0", "0", "0", "false", "false", "0", "false", "0", "3.50", "0", "0"};
    EXPECT_EQ(righe, attesi);
    EXPECT_TRUE(avvisi.empty());

    // No foundation: eight values, no strata, the water table 0 and said.
    s = SorgentiTelaio();
    righe.clear();
    ScriviSezioneCondizioniStratigrafiche(s, righe);
    ScriviSezioneGeomorfologia(s, righe, avvisi);
    ASSERT_EQ(righe.size(), 2u + 8 + 2 + 11);
    EXPECT_EQ(righe[1], "8");
    EXPECT_EQ(righe[6], "0.00");
    EXPECT_EQ(righe[9], "0");
    EXPECT_EQ(righe[10 + 2 + 8], "0.00");
    EXPECT_EQ(avvisi.size(), 1u);
}

TEST(SiercFile, InputSismicoRigheDegliSpettriEOrdinateElastiche)
{
    // The site of riferimenti/spettri_sierc.py: soil C, T1, 5 % damping;
    // the spectra in the general data's order SLV, SLD, SLC, SLO, in cm/s².
    const std::array<nubrel::TParametriPericolosita, 4> p = {
        {{0.261, 2.42, 0.36}, {0.078, 2.43, 0.30}, {0.342, 2.44, 0.38}, {0.060, 2.45, 0.28}}};
    std::array<nubrel::TSpettroSito, 4> spettri;
    for (std::size_t k = 0; k < 4; ++k)
        // A design spectrum reduced by q = 3.9: the file asks for the elastic curves.
        spettri[k] = nubrel::CalcolaSpettro(p[k], 3, 1.0, 1.0, 3.9, 1.5, true, 981.0);
    const auto righe = SpettriElasticiSierc(spettri);
    ASSERT_EQ(righe.size(), 8u);
    const auto& slv = righe[2];
    const auto& slvVert = righe[6];
    ASSERT_EQ(slv.Stato, "SLV");
    ASSERT_FALSE(slv.Verticale);
    ASSERT_TRUE(slvVert.Verticale);
    EXPECT_NEAR(slv.Periodi[0], 0.03, 1e-12);
    EXPECT_NEAR(slv.Periodi[5], 0.17848484848, 1e-9);
    EXPECT_NEAR(slv.Periodi[99], 2.97, 1e-12);
    const std::array<std::size_t, 5> i = {0, 5, 20, 60, 99};
    const std::array<double, 5> se = {4.1987, 8.1853, 6.9471, 2.3924, 1.2993};
    const std::array<double, 5> sve = {3.5882, 3.5914, 1.0274, 0.1953, 0.0727};
    for (std::size_t k = 0; k < i.size(); ++k) {
        EXPECT_NEAR(slv.Ordinate[i[k]], se[k], 1e-4) << i[k];
        EXPECT_NEAR(slvVert.Ordinate[i[k]], sve[k], 1e-4) << i[k];
    }
    EXPECT_NEAR(righe[1].Ordinate[20], 2.0950, 1e-4); // SLD

    // Which rows the section carries: SLO only from use class III, SLC only
    // with isolators, the vertical rows with the vertical component; the
    // values: 12 + 4F, then "0", the PGA capacity, "100" and 2F arrays.
    struct Caso {
        uint8_t classeUso;
        bool isolatori, verticale;
        int F;
        const char* primaRiga; // title of the first spectrum row
        const char* ultimaRiga;
    };
    for (const Caso c : {Caso{2, false, false, 2, "Spettro SLD", "Spettro SLV"},
                         Caso{3, false, false, 3, "Spettro SLO", "Spettro SLV"},
                         Caso{1, true, true, 6, "Spettro SLD", "Spettro SLC"},
                         Caso{4, true, true, 8, "Spettro SLO", "Spettro SLC"}}) {
        auto s = SorgentiTelaio();
        s.VitaNominale = 100;
        s.ClasseUso = c.classeUso;
        s.Isolatori = c.isolatori;
        s.SismaVerticale = c.verticale;
        s.Smorzamento = 5.0;
        s.Spettri = righe;
        std::vector<std::string> r, avvisi;
        ScriviSezioneInputSismico(s, r, avvisi);
        const std::size_t n = 12 + 4 * static_cast<std::size_t>(c.F) + 3 + 200 * static_cast<std::size_t>(c.F);
        ASSERT_EQ(r.size(), 2 + n) << int(c.classeUso);
        EXPECT_EQ(r[0], "//INPUT SISMICO");
        EXPECT_EQ(r[1], std::to_string(n));
        EXPECT_EQ(r[2], "100");
        EXPECT_EQ(r[2 + 11], std::to_string(c.F));
        EXPECT_EQ(r[2 + 12], c.primaRiga);
        EXPECT_EQ(r[2 + 12 + 2], "Orizzontale");
        EXPECT_EQ(r[2 + 12 + 3], "5");
        EXPECT_EQ(r[2 + 12 + 4 * (c.F - 1)], c.ultimaRiga);
        EXPECT_EQ(r[2 + 12 + 4 * (c.F - 1) + 2], c.verticale ? "Verticale" : "Orizzontale");
        const std::size_t dopo = 2 + 12 + 4 * static_cast<std::size_t>(c.F);
        EXPECT_EQ(r[dopo], "0");
        EXPECT_EQ(r[dopo + 1], "0"); // a new building: no capacity
        EXPECT_EQ(r[dopo + 2], "100");
        EXPECT_EQ(r[dopo + 3], "0.030");
        EXPECT_EQ(r[dopo + 3 + 99], "2.970");
        EXPECT_TRUE(avvisi.empty());
    }
    // The SLV row's ordinates in the file, and an assessment without its
    // PGA capacity: 0.000 and a warning; with it, its value.
    auto s = SorgentiTelaio();
    s.Spettri = righe;
    s.TipoIntervento = 1;
    std::vector<std::string> r, avvisi;
    ScriviSezioneInputSismico(s, r, avvisi);
    const std::size_t dopo = 2 + 12 + 8;
    EXPECT_EQ(r[dopo + 1], "0.000");
    EXPECT_EQ(avvisi.size(), 1u);
    EXPECT_EQ(r[dopo + 3 + 300 + 5], "8.185"); // the second row (SLV): its periods, then its ordinates
    s.HaCapacitaPGA = true;
    s.CapacitaPGA = 0.1834;
    r.clear();
    avvisi.clear();
    ScriviSezioneInputSismico(s, r, avvisi);
    EXPECT_EQ(r[dopo + 1], "0.183");
    EXPECT_TRUE(avvisi.empty());
}

TEST(SiercFile, CarichiDeiPianiECoefficientiDelleCombinazioni)
{
    // ψ triples (riferimenti/combinazioni_sierc.py): the largest over the
    // categories, ψ0 first; a category outside the table has none.
    struct CasoPsi {
        std::vector<int> categorie;
        TPsiSierc psi;
    };
    for (const auto& c : {CasoPsi{{1, 5}, {1.0, 0.9, 0.8}}, CasoPsi{{3, 11}, {0.7, 0.7, 0.6}},
                          CasoPsi{{11, 3}, {0.7, 0.7, 0.6}}, CasoPsi{{10, 9}, {0.6, 0.2, 0.0}},
                          CasoPsi{{8}, {0.0, 0.0, 0.0}}, CasoPsi{{12, 2}, {0.7, 0.5, 0.3}}})
        EXPECT_EQ(TernaPsiMassima(c.categorie), c.psi) << c.categorie.front();
    EXPECT_EQ(TestoEsitoBooleano(2), "Errore");

    auto s = SorgentiTelaio();
    s.Dati.NumPianiInt = 0;
    s.CarichiPiani.resize(3);
    // Level 1: 100 m² of floor at 3.00 / 2.00 / 2.00 kN/m²; level 2: a G1
    // total without its area (dropped), 12 000 daN of Qk on 80 m².
    s.CarichiPiani[1] = {30000, 100, 0, 0, 20000, 100, 0, 0, 20000, 100};
    s.CarichiPiani[2] = {5000, 0, 0, 0, 0, 0, 0, 0, 12000, 80};
    s.CategorieUso = {1, 5};
    s.CombRara = true;
    s.CombFrequente = false;
    s.CombQuasiPermanente = true;
    s.CondizioniUtente = true;
    std::vector<std::string> r, avvisi;
    ScriviSezioneCarichi(s, r, avvisi);
    const std::vector<std::string> piani = {"2", "0",
        "1", "3.00", "100.00", "0.00", "0.00", "0", "2.00", "100.00", "0.00", "0.00", "0", "2.00", "0.00", "100.00",
        "2", "0.00", "0.00", "0.00", "0.00", "0", "0.00", "0.00", "0.00", "0.00", "0", "1.50", "0.00", "80.00"};
    const std::vector<std::string> combinazioni = {"true",
        "1.30", "1.50", "1.50", "0.75", "1.30", "1.50", "1.50", "1.50", "true",
        "1.00", "1.00", "1.00", "0.50", "1.00", "1.00", "1.00", "1.00", "false",
        "1.00", "1.00", "0.90", "0.00", "1.00", "1.00", "0.80", "0.20", "true",
        "1.00", "1.00", "0.80", "0.00", "1.00", "1.00", "0.80", "0.00", "true",
        "1.00", "1.00", "0.80", "0.00", "1.00", "1.00", "0.80", "0.00"};
    ASSERT_EQ(r.size(), 2 + piani.size() + combinazioni.size() + 1);
    EXPECT_EQ(r[0], "//CARICHI DI PROGETTO E COMBINAZIONI");
    EXPECT_EQ(r[1], std::to_string(48 + 14 * 2));
    EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.begin() + 2 + static_cast<long>(piani.size())), piani);
    EXPECT_EQ(std::vector<std::string>(r.begin() + 2 + static_cast<long>(piani.size()), r.end() - 1), combinazioni);
    EXPECT_EQ(r.back(), "true");

    // With a basement storey the rows start above it, numbered from 1.
    s.Dati.NumPianiInt = 1;
    r.clear();
    ScriviSezioneCarichi(s, r, avvisi);
    EXPECT_EQ(r[1], std::to_string(48 + 14));
    EXPECT_EQ(r[2], "2");
    EXPECT_EQ(r[3], "1");
    EXPECT_EQ(r[4], "1");
    EXPECT_EQ(r[4 + 11], "1.50");
}

TEST(SiercFile, NeveSoloSullaCopertura)
{
    // riferimenti/neve_sierc.py: the roof's snow stands in the top row's
    // "Qk2 neve" only; a load that the file's two decimals show as 0.00,
    // or one that is not a number, is none.
    struct Caso {
        double neve;
        const char* copertura;
    };
    for (const auto& c : {Caso{217.8, "2.18"}, Caso{0.4, "0.00"}, Caso{0, "0.00"},
                          Caso{std::numeric_limits<double>::quiet_NaN(), "0.00"}}) {
        auto s = SorgentiTelaio();
        s.Dati.NumPianiInt = 0;
        s.CarichiPiani.resize(3);
        s.CarichiPiani[1] = {30000, 100, 0, 0, 20000, 100, 0, 0, 20000, 100};
        s.CarichiPiani[2] = s.CarichiPiani[1];
        s.CategorieUso = {1};
        s.NeveCopertura = c.neve;
        std::vector<std::string> r, avvisi;
        ScriviSezioneCarichi(s, r, avvisi);
        ASSERT_GE(r.size(), 2u + 2 + 28) << c.neve;
        EXPECT_EQ(r[2 + 2 + 12], "0.00") << c.neve;
        EXPECT_EQ(r[2 + 2 + 14 + 12], c.copertura) << c.neve;
        EXPECT_EQ(r[2 + 2 + 14 + 13], "100.00") << c.neve;
    }
}

TEST(SiercFile, PesiDeiPianiNelCaricoLineare)
{
    // riferimenti/pesi_piani_sierc.py: the storey weight less the floors'
    // G1 and G2 is the linear G1 on the members' lengths; a storey whose
    // floors carry more than its weight gets none, and one warning.
    std::vector<TCarichiPianoSierc> c(3);
    c[1] = {30000, 100, 0, 0, 20000, 100, 0, 0, 20000, 100};
    c[2] = c[1];
    std::vector<std::string> avvisi;
    PesiPianiNeiCarichi(c, {5000, 84375, 40000}, {20, 85.80, 85.80}, avvisi);
    EXPECT_DOUBLE_EQ(c[1].G1LinTot, 34375);
    EXPECT_DOUBLE_EQ(c[1].G1Lung, 85.80);
    EXPECT_DOUBLE_EQ(c[2].G1LinTot, 0);
    ASSERT_EQ(avvisi.size(), 1u);

    auto s = SorgentiTelaio();
    s.Dati.NumPianiInt = 0;
    s.CarichiPiani = c;
    s.HaPesiPiani = true;
    std::vector<std::string> r;
    ScriviSezioneCarichi(s, r, avvisi);
    ASSERT_GE(r.size(), 2u + 2 + 28);
    EXPECT_EQ(r[2 + 2 + 3], "4.01");
    EXPECT_EQ(r[2 + 2 + 4], "85.80");
    // The level without a linear part: the consistency rule drops its length.
    EXPECT_EQ(r[2 + 2 + 14 + 3], "0.00");
    EXPECT_EQ(r[2 + 2 + 14 + 4], "0.00");
    EXPECT_EQ(r[2 + 2 + 14 + 1], "3.00");
}

TEST(SiercFile, TamponatureRigidezzeECentroDeiPuntoni)
{
    // riferimenti/tamponature_sierc.py: two panels along x (the second half
    // as stiff, 9 m away) and one along y at x 10 m on level 1, one panel
    // along x on level 2; a strut of a level the calculation has not is
    // left out.
    const double EA = 15000.0 * 60 * 25;
    std::vector<TPuntoneSierc> p;
    const auto pannello = [&](double x1, double y1, double x2, double y2, double z0, double z1, double ea, int v) {
        p.push_back({x1, y1, z1, x2, y2, z0, ea, v});
        p.push_back({x2, y2, z1, x1, y1, z0, ea, v});
    };
    pannello(0, 0, 500, 0, 0, 320, EA, 1);
    pannello(0, 900, 500, 900, 0, 320, EA / 2, 1);
    pannello(1000, 0, 1000, 450, 0, 320, EA, 1);
    pannello(0, 0, 500, 0, 320, 640, EA, 2);
    pannello(0, 0, 500, 0, 640, 960, EA, 5);
    auto s = SorgentiTelaio();
    s.HaTamponature = true;
    s.Tamponature = CalcolaRigidezzeTamponamenti(p, 3);
    ASSERT_EQ(s.Tamponature.size(), 3u);
    EXPECT_EQ(s.Tamponature[0].KX, 0);
    struct Caso {
        int interrati;
        std::vector<std::string> righe;
    };
    for (const auto& c : {Caso{0, {"//TAMPONATURE", "10", "1", "80665.9", "54125.4", "10.0", "3.0",
                                   "2", "53777.3", "0.0", "0.0", "0.0"}},
                          Caso{1, {"//TAMPONATURE", "5", "1", "53777.3", "0.0", "0.0", "0.0"}}}) {
        s.Dati.NumPianiInt = c.interrati;
        std::vector<std::string> r, avvisi;
        ScriviSezioneTamponature(s, r, avvisi);
        EXPECT_EQ(r, c.righe) << c.interrati;
        EXPECT_TRUE(avvisi.empty());
    }
    // Without a calculation: the header, no value and a warning.
    s.HaTamponature = false;
    std::vector<std::string> r, avvisi;
    ScriviSezioneTamponature(s, r, avvisi);
    EXPECT_EQ(r, (std::vector<std::string>{"//TAMPONATURE", "0"}));
    EXPECT_EQ(avvisi.size(), 1u);
}

TEST(SiercFile, FondazioniTipoETraviDiCollegamento)
{
    struct Caso {
        bool travi, platea, dirette, pali, collegamento;
        std::vector<std::string> valori;
    };
    const std::vector<Caso> casi = {
        {false, false, false, false, false, {"no"}},
        {true, false, false, false, true, {"si", "1", "false", "0", "0", "0"}},
        {false, true, true, false, true, {"si", "0", "false", "0", "0", "0"}},
        {false, false, true, false, true, {"si", "2", "true", "numero plinti", "da inserire", "da inserire"}},
        {false, false, true, false, false, {"si", "2", "false", "0", "0", "0"}},
        {false, false, false, true, false, {"si", "3", "false", "0", "0", "0"}},
        {false, true, false, true, true, {"si", "4", "true", "numero plinti/pali", "da inserire", "da inserire"}},
    };
    for (const auto& c : casi) {
        auto s = SorgentiTelaio();
        s.FondTravi = c.travi;
        s.FondPlatea = c.platea;
        s.FondDirette = c.dirette;
        s.FondPali = c.pali;
        s.TraviCollegamento = c.collegamento;
        std::vector<std::string> r;
        ScriviSezioneFondazioni(s, r);
        ASSERT_GE(r.size(), 2u);
        EXPECT_EQ(r[0], "//FONDAZIONI");
        EXPECT_EQ(r[1], std::to_string(c.valori.size()));
        EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.end()), c.valori);
    }
}

TEST(SiercFile, DatiStrutturaliCALeResistenzeMinime)
{
    // riferimenti/strutturali_pilastri_sierc.py: fcd = 0.85 fck / 1.5 in
    // daN/cm²; concrete 1 and steel 1 are C25/30 and B450C.
    const auto fcd = [](double fck) { return 0.85 * fck / 1.5; };
    const TMaterialeCASierc materiale1{fcd(250), 4500};
    struct Caso {
        const char* nome;
        std::vector<TMaterialeCASierc> travi, pilastri, pareti;
        std::vector<std::string> valori;
    };
    const std::vector<Caso> casi = {
        // Walls not picked: material 1 joins the columns' minimum.
        {"travi e pilastri, nessuna parete", {{fcd(280), 4500}, {fcd(320), 3750}}, {{fcd(320), 3750}}, {},
         {"158.67", "141.67", "false", "3750.00", "3750.00"}},
        // No beam picked: material 1's values.
        {"nessuna trave, solo pareti", {}, {}, {{fcd(280), 4500}},
         {"141.67", "141.67", "false", "4500.00", "4500.00"}},
        {"tutte le famiglie", {{fcd(200), 4500}}, {{fcd(280), 4500}}, {{fcd(350), 4500}},
         {"113.33", "158.67", "false", "4500.00", "4500.00"}},
    };
    for (const auto& c : casi) {
        auto s = SorgentiTelaio();
        s.HaMaterialiCA = true;
        s.MaterialiCA = MaterialiMinimiCA(c.travi, c.pilastri, c.pareti, materiale1);
        std::vector<std::string> r, avvisi;
        ScriviSezioneDatiStrutturaliCA(s, r, avvisi);
        std::vector<std::string> attesi = {"//CA-DATI STRUTTURALI", "5"};
        attesi.insert(attesi.end(), c.valori.begin(), c.valori.end());
        EXPECT_EQ(r, attesi) << c.nome;
        EXPECT_TRUE(avvisi.empty()) << c.nome;
    }
    // Without the model's materials: the header, no value, a warning.
    auto s = SorgentiTelaio();
    std::vector<std::string> r, avvisi;
    ScriviSezioneDatiStrutturaliCA(s, r, avvisi);
    EXPECT_EQ(r, (std::vector<std::string>{"//CA-DATI STRUTTURALI", "0"}));
    EXPECT_EQ(avvisi.size(), 1u);
}

TEST(SiercFile, PassoStaffeNelNodo)
{
    // riferimenti/strutturali_pilastri_sierc.py: the joint check's spacing,
    // else the column's foot block (its last), else nothing written.
    struct TCaso {
        const char* nome;
        std::optional<double> nodo;
        int blocchi;
        std::array<double, 3> passi;
        const char* atteso;
    };
    const TCaso casi[] = {
        {"nodo verificato", 10, 3, {100, 150, 80}, "10.00"},
        {"nodo senza verifica, tre blocchi", std::nullopt, 3, {110, 160, 50}, "5.00"},
        {"nodo senza verifica, due blocchi", std::nullopt, 2, {100, 150, 0}, "15.00"},
        {"nodo senza verifica, un blocco", std::nullopt, 1, {120, 0, 0}, "12.00"},
        {"passo del nodo nullo", 0.0, 1, {120, 0, 0}, "12.00"},
        {"né nodo né staffe", std::nullopt, 0, {0, 0, 0}, ""},
        {"blocco di passo nullo", std::nullopt, 1, {0, 0, 0}, ""},
    };
    for (const auto& c : casi) {
        TPilastroSierc p;
        p.PassoNodo = c.nodo;
        p.NumBlocchi = c.blocchi;
        p.Passi = c.passi;
        EXPECT_EQ(TestoPassoStaffeNodoSierc(p), c.atteso) << c.nome;
    }
}

TEST(SiercFile, PilastriRettangolariECircolari)
{
    // riferimenti/strutturali_pilastri_sierc.py. Column 0: 30 x 50, cover
    // 3, stirrups Ø8 in three blocks, corner bars Ø16 at cover + stirrup +
    // half a bar; column 1: circular, radius 20, one block; column 2:
    // 40 x 40, cover 4, stirrups Ø10 in two blocks, corner bars Ø20.
    TPilastroSierc a;
    a.TipoElem = checkdata::TDatiSierc_TipoElem_PilSuX;
    a.B = 30, a.H = 50, a.Cop = 3, a.DiaStaffa = 8, a.NumBlocchi = 3;
    a.Passi = {100, 150, 80};
    a.Lunghezze = {500, 1800, 600};
    a.NumBracci = 2, a.NumBracciY = 3, a.PassoNodo = 10, a.V1 = 45230, a.V2 = 61870;
    a.Barre = {{4.6, 4.6, 16}, {25.4, 4.6, 16}, {4.6, 45.4, 16}, {25.4, 45.4, 16}};
    TPilastroSierc c;
    c.TipoElem = checkdata::TDatiSierc_TipoElem_PilAng;
    c.Rettangolare = false;
    c.B = 20, c.Cop = 3, c.DiaStaffa = 8, c.NumBlocchi = 1;
    c.Passi = {120, 0, 0};
    c.Lunghezze = {3000, 0, 0};
    c.V1 = 20000, c.V2 = 15000;
    for (int i = 0; i < 8; ++i)
        c.Barre.push_back({0, 0, 14});
    TPilastroSierc q;
    q.TipoElem = checkdata::TDatiSierc_TipoElem_PilSuX;
    q.B = 40, q.H = 40, q.Cop = 4, q.DiaStaffa = 10, q.NumBlocchi = 2;
    q.Passi = {100, 150, 0};
    q.Lunghezze = {500, 2500, 0};
    q.NumBracci = 2, q.NumBracciY = 2, q.V1 = 30500, q.V2 = 28000;
    // Column 2 turned by 90 degrees: the check's first shear, Txz, runs
    // along x.
    q.PrimoTaglioLungoX = true;
    q.Barre = {{6, 6, 20}, {34, 6, 20}, {6, 34, 20}, {34, 34, 20}};
    // Column 2's combination results (daN·cm, daN, cm; the axial force
    // tension positive as the solver gives it).
    q.HaRisultati = true;
    q.My = 1234567, q.Mz = -876543, q.N = -45678;
    q.UxSeconda = 0, q.UxPrima = 0.3842, q.UySeconda = -0.0125, q.UyPrima = 0.0703;

    auto s = SorgentiTelaio();
    s.HaColonne = true;
    s.ColonneSierc = {a, c, q};
    // Storey 1: column 0 on the edge along x; storey 2: column 2 there and
    // column 1 at the corner, which the first storey lacks.
    s.SlotPilastri = {{-1, -1, 0, -1, -1}, {-1, -1, 2, -1, 1}};
    std::vector<std::string> r, avvisi;
    ScriviSezioniPilastri(s, r, avvisi);
    const std::vector<std::string> z7(7, "0.00");
    std::vector<std::string> attesi = {
        "//CA-PILASTRI", "9", "1", "Pilastro esterno lungo x", "Rettangolare", "2", "Pilastro esterno lungo x",
        "Rettangolare", "2", "Pilastro d'angolo", "Circolare",
        "//CA-DATI PILASTRI", "15", "1", "1", "30.00", "50.00", "60.00", "1", "1", "40.00", "40.00", "0.00",
        "0", "3", "40.00", "32.40", "0.00",
        "//CA-DATI PILASTRI (Armature Longitudinali)", "6", "@4.60@4.60@25.40@4.60@4.60@45.40@25.40@45.40",
        "@16@16@16@16", "@6.00@6.00@34.00@6.00@6.00@34.00@34.00@34.00", "@20@20@20@20", "@8", "@14",
        "//CA-DATI PILASTRI (Armature Trasversali)", "16", "8", "2", "3", "15.00", "8.00", "10.00", "10", "2", "2",
        "15.00", "0.00", "15.00", "8", "0.00", "12.00", "12.00",
        "//CA-DATI PILASTRI (Risultati Analisi)", "27", "45.23", "61.87"};
    attesi.insert(attesi.end(), z7.begin(), z7.end());
    for (const char* v : {"28.00", "30.50", "123.46", "-87.65", "456.78", "0.00", "0.38", "-0.01", "0.07"})
        attesi.push_back(v);
    for (const char* v : {"20.00", "15.00"})
        attesi.push_back(v);
    attesi.insert(attesi.end(), z7.begin(), z7.end());
    EXPECT_EQ(r, attesi);
    // The other two columns' forces and displacements are zeros, and said.
    EXPECT_EQ(avvisi.size(), 1u);

    // Without the columns' checks: five headers, no value, five warnings.
    s.HaColonne = false;
    r.clear();
    avvisi.clear();
    ScriviSezioniPilastri(s, r, avvisi);
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0], "//CA-PILASTRI");
    EXPECT_EQ(r[1], "0");
    EXPECT_EQ(r[9], "0");
    EXPECT_EQ(avvisi.size(), 5u);
}

TEST(SiercFile, TraviLeDueCampateDiOgniPosizione)
{
    // riferimenti/travi_sierc.py: seven picked spans and six columns. Along
    // x a span ends on a column of a face along y or a corner and runs
    // through an interior column or one of a face along x; along y the
    // other way round; the later match in pick order wins.
    using namespace checkdata;
    const auto trave = [](uint8_t k, int ni, int nf, double bs, double bi, double h, double ha, double cop,
                          double luce, int st, int br, std::vector<std::pair<double, double>> blocchi,
                          std::vector<TPilastroSierc::TBarra> inizio, std::vector<TPilastroSierc::TBarra> fine) {
        TTraveSierc t;
        t.TipoElem = k, t.Ni = ni, t.Nf = nf, t.BSup = bs, t.BInf = bi, t.H = h, t.HAla = ha, t.Cop = cop;
        t.Luce = luce, t.DiaStaffa = st, t.NumBracci = br, t.NumBlocchi = static_cast<int>(blocchi.size());
        for (std::size_t b = 0; b < blocchi.size(); ++b)
            t.Passi[b] = blocchi[b].first, t.Lunghezze[b] = blocchi[b].second;
        t.Barre = {std::move(inizio), std::move(fine)};
        return t;
    };
    const TTraveSierc A = trave(TDatiSierc_TipoElem_PiaTraIntX, 1, 2, 30, 30, 50, 0, 3, 500, 8, 2,
                                {{80, 900}, {150, 3200}, {80, 900}},
                                {{4.6, 4.6, 16}, {25.4, 4.6, 16}, {4.5, 45.5, 14}, {25.5, 45.5, 14}},
                                {{4.6, 4.6, 16}, {25.4, 4.6, 16}, {4.8, 45.2, 20}, {25.2, 45.2, 20}});
    // A tee: flange 100 on top, web 30, 60 high, flange 20 thick.
    const TTraveSierc B = trave(TDatiSierc_TipoElem_PiaTraIntX, 3, 4, 100, 30, 60, 20, 3, 420, 10, 4,
                                {{100, 800}, {200, 3400}}, {{40, 5, 16}, {60, 5, 16}},
                                {{40, 5, 20}, {60, 5, 20}, {4.6, 55.4, 12}, {95.4, 55.4, 12}});
    const TTraveSierc C = trave(TDatiSierc_TipoElem_PiaTraIntY, 5, 6, 40, 40, 60, 0, 4, 610, 8, 2,
                                {{70, 1200}, {140, 3700}, {90, 1200}},
                                {{5.7, 5.7, 18}, {34.3, 5.7, 18}, {5.7, 54.3, 18}, {34.3, 54.3, 18}}, {});
    const TTraveSierc D = trave(TDatiSierc_TipoElem_PiaTraIntY, 7, 8, 30, 30, 50, 0, 3, 380, 8, 2, {{100, 3800}},
                                {{4.5, 4.5, 14}, {25.5, 4.5, 14}, {4.5, 45.5, 14}, {25.5, 45.5, 14}}, {});
    const TTraveSierc E = trave(TDatiSierc_TipoElem_CopTraIntX, 9, 10, 30, 30, 40, 0, 3, 450, 8, 2,
                                {{90, 600}, {180, 3300}, {90, 600}}, {},
                                {{4.5, 4.5, 14}, {25.5, 4.5, 14}, {4.5, 35.5, 14}, {25.5, 35.5, 14}});
    const TTraveSierc F = trave(TDatiSierc_TipoElem_CopTraIntX, 10, 11, 25, 25, 45, 0, 2.5, 520, 6, 2,
                                {{60, 700}, {120, 3750}, {75, 750}},
                                {{3.7, 3.7, 12}, {21.3, 3.7, 12}, {3.7, 41.3, 12}, {21.3, 41.3, 12}},
                                {{3.7, 3.7, 12}, {21.3, 3.7, 12}, {3.9, 41.1, 16}, {21.1, 41.1, 16}});
    // Only an end span for the exterior beams along x: not written.
    const TTraveSierc H = trave(TDatiSierc_TipoElem_PiaTraEstX, 2, 20, 30, 30, 50, 0, 3, 300, 8, 2, {{100, 3000}},
                                {}, {});
    // Span A's results (daN/cm, daN·cm, rad), written at its end.
    TTraveSierc A2 = A;
    A2.HaRisultati = A2.HaCarico = true;
    A2.Carico = 39.15;
    A2.Momento = {222222, -1057100};
    A2.Rotazione = {0.0222, 0.00131};
    const auto colonna = [](uint8_t k, int filo) {
        TPilastroSierc p;
        p.TipoElem = k, p.Filo = filo;
        return p;
    };
    auto s = SorgentiTelaio();
    s.HaMaterialiCA = true;
    s.MaterialiCA = {141.67, 141.67, 4500, 4500};
    s.HaCampate = true;
    s.CampateSierc = {A2, B, C, D, E, F, H};
    s.ColonneSierc = {colonna(TDatiSierc_TipoElem_PilCen, 4),  colonna(TDatiSierc_TipoElem_PilSuY, 2),
                      colonna(TDatiSierc_TipoElem_PilSuX, 5),  colonna(TDatiSierc_TipoElem_PilSuY, 7),
                      colonna(TDatiSierc_TipoElem_PilAng, 10), colonna(TDatiSierc_TipoElem_PilSuX, 11)};

    // The choice of each position (end span, its start flag, inner span, its flag).
    struct Caso {
        uint8_t codice;
        int esterna, interna;
        bool inizioEsterna, inizioInterna;
    };
    const std::vector<Caso> casi = {
        {TDatiSierc_TipoElem_PiaTraIntX, 0, 1, false, false}, // A at its end node, B at its end
        {TDatiSierc_TipoElem_PiaTraIntY, 2, 3, true, true},
        {TDatiSierc_TipoElem_PiaTraEstX, 6, -1, true, false}, // one span only
        {TDatiSierc_TipoElem_CopTraIntX, 5, 5, true, false},  // F, picked after E, on the same corner
        {TDatiSierc_TipoElem_CopTraEstY, -1, -1, false, false},
    };
    for (const auto& c : casi) {
        int e = 0, i = 0;
        bool fe = true, fi = true;
        CercaCampateTipologiaTrave(s.CampateSierc, s.ColonneSierc, c.codice, e, i, fe, fi);
        EXPECT_EQ(e, c.esterna) << int(c.codice);
        EXPECT_EQ(i, c.interna) << int(c.codice);
        EXPECT_EQ(fe, c.inizioEsterna) << int(c.codice);
        EXPECT_EQ(fi, c.inizioInterna) << int(c.codice);
    }

    std::vector<std::string> r, avvisi;
    ScriviSezioneDatiStrutturaliCA(s, r, avvisi);
    ScriviSezioniTravi(s, r, avvisi);
    const std::vector<std::string> attesi = {
        "//CA-DATI STRUTTURALI", "11", "141.67", "141.67", "false", "4500.00", "4500.00", "Solaio tipo",
        "Interna X", "Solaio tipo", "Interna Y", "Ultimo solaio", "Interna X",
        "//CA-DATI TRAVI", "48",
        "30.00", "30.00", "50.00", "0.00", "3.00", "5.00", "90.00", "39.15",
        "100.00", "30.00", "60.00", "20.00", "3.00", "4.20", "0.00", "0.00",
        "40.00", "40.00", "60.00", "0.00", "4.00", "6.10", "120.00", "0.00",
        "30.00", "30.00", "50.00", "0.00", "3.00", "3.80", "0.00", "0.00",
        "25.00", "25.00", "45.00", "0.00", "2.50", "5.20", "70.00", "0.00",
        "25.00", "25.00", "45.00", "0.00", "2.50", "5.20", "75.00", "0.00",
        "//CA-DATI TRAVI (//ARMATURE LONGITUDINALI TRAVI)", "12",
        "@4.60@4.60@25.40@4.60@4.80@45.20@25.20@45.20", "@16@16@20@20",
        "@40.00@5.00@60.00@5.00@4.60@55.40@95.40@55.40", "@20@20@12@12",
        "@5.70@5.70@34.30@5.70@5.70@54.30@34.30@54.30", "@18@18@18@18",
        "@4.50@4.50@25.50@4.50@4.50@45.50@25.50@45.50", "@14@14@14@14",
        "@3.70@3.70@21.30@3.70@3.70@41.30@21.30@41.30", "@12@12@12@12",
        "@3.70@3.70@21.30@3.70@3.90@41.10@21.10@41.10", "@12@12@16@16",
        "//CA-DATI TRAVI (//ARMATURE TRASVERSALE)", "18",
        "8", "2", "8.00", "10", "4", "20.00", "8", "2", "7.00", "8", "2", "10.00", "6", "2", "6.00", "6", "2", "7.50",
        "//CA-DATI TRAVI (//RISULTATI ANALISI)", "12",
        "-105.71", "0.0013", "0.00", "0.0000", "0.00", "0.0000", "0.00", "0.0000", "0.00", "0.0000", "0.00", "0.0000"};
    EXPECT_EQ(r, attesi);
    // The other spans' load, moments and rotations are zeros, and said.
    EXPECT_EQ(avvisi.size(), 1u);

    // No column picked: no position, the five strengths alone, the beam
    // sections empty and the reason said.
    s.ColonneSierc.clear();
    r.clear();
    avvisi.clear();
    ScriviSezioneDatiStrutturaliCA(s, r, avvisi);
    ScriviSezioniTravi(s, r, avvisi);
    ASSERT_EQ(r.size(), 7u + 8u);
    EXPECT_EQ(r[1], "5");
    for (std::size_t k = 7; k < r.size(); k += 2)
        EXPECT_EQ(r[k + 1], "0") << r[k];
    EXPECT_EQ(avvisi.size(), 1u);

    // Without the spans' checks: four headers, no value, four warnings.
    s.HaCampate = false;
    r.clear();
    avvisi.clear();
    ScriviSezioniTravi(s, r, avvisi);
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], "//CA-DATI TRAVI");
    EXPECT_EQ(r[7], "0");
    EXPECT_EQ(avvisi.size(), 4u);
}

namespace {

// A storey record of a wall of the newer kind on the grid lines 3-7 with
// its base element `e`.
std::unique_ptr<checkdata::TParete> PianoPareteSierc(int piano, const checkdata::TDatiOut_Elem& e, int32_t ni = 3,
                                                     int32_t nf = 7)
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->Sismica = true;
    p->Elem.Aggiungi();
    p->Ni = ni;
    p->Nf = nf;
    p->Piano = static_cast<uint8_t>(piano);
    p->PiaEstrInf = 1;
    p->PiaEstrSup = 2;
    p->H = 300;
    p->Luce = 400;
    p->Spess = 30;
    p->Cop = 3;
    p->Pi = {100, 200, 0};
    p->Pf = {500, 200, 0};
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP = {e, checkdata::TDatiOut_Elem{}};
    return p;
}

} // namespace

// The wall sections of a picked wall of two storeys (riferimenti/pareti_sierc.py):
// a row per storey from the base element of the pile's record of that
// storey; the storey's own bars, end column and base forces; a wall along
// y turned 90°; no wall file: empty sections and a warning; a record from
// before the forces were kept: a warning.
TEST(SiercFile, PareteDuePianiDaiRecordDellaPila)
{
    using checks::ElemPareteCA::ArmOr;
    using checks::ElemPareteCA::ArmV;
    checkdata::TDatiOut_Elem e1{}, e2{};
    {
        checkdata::TDatiArm av{}, ao{};
        av.DiametroProgetto = 16;
        av.DiamProg_BlocInt = 12;
        av.Interax = 10;
        av.Interax_BlocInt = 20;
        ao.DiametroProgetto = 10;
        ao.Interax = 25;
        e1.Set(ArmV, av);
        e1.Set(ArmOr, ao);
        checkdata::TDatiArmLegature lg{};
        lg.NumLegature_X_mq = 9;
        e1.Set(checks::ElemPareteCA::LegatureElem, lg);
        e1.Set<uint8_t>(checks::ElemPareteCA::ZonaConfElem, 1);
        e1.Set<float>(checks::ElemPareteCA::LungConfinataElem, 80);
        checks::ScriviDatiSiercElementoParete(e1, 8, 16, {3.5e6f, 45000, 12000, 45000, 3.5e6f, 540});
    }
    {
        checkdata::TDatiArm av{}, ao{};
        av.DiametroProgetto = 12;
        av.Interax = 15;
        ao.DiametroProgetto = 8;
        ao.Interax = 20;
        e2.Set(ArmV, av);
        e2.Set(ArmOr, ao);
        checkdata::TDatiArmLegature lg{};
        lg.NumLeg_X_mq_NotConf = 6;
        e2.Set(checks::ElemPareteCA::LegatureElem, lg);
        checks::ScriviDatiSiercElementoParete(e2, 0, 0, {1.2e6f, 30000, 8000, 0, 0, 0});
    }
    // Storey 2 first in the file, a record of other lines between.
    const auto p2 = PianoPareteSierc(2, e2);
    const auto altra = PianoPareteSierc(1, e1, 3, 9);
    const auto p1 = PianoPareteSierc(1, e1);
    const std::vector<const checkdata::TParete*> pareti = {p2.get(), altra.get(), p1.get()};
    const auto w = sierc::PareteDaRecord(pareti, 0, 3, 0);
    ASSERT_EQ(w.Livelli.size(), 2u);
    std::array<std::vector<std::string>, 2> liste;
    for (const auto& l : w.Livelli)
        sierc::ScriviDatiPareteSierc(w, l, 0, liste);
    EXPECT_EQ(liste[0], (std::vector<std::string>{"1", "Parete 3-7 imp. 1", "2", "Parete 3-7 imp. 2"}));
    const std::vector<std::string> testa = {"3.00", "2.00", "0", "1", "4.00", "0.30", "5.40", "0.80", "3.00"};
    std::vector<std::string> atteso = testa;
    for (const char* v : {"11.31", "10.00", "12.00", "6.28", "8.00", "10.00", "9", "16.08", "16.00", "8", "0",
                          "0.00", "0", "0", "350.00", "120.00", "450.00"})
        atteso.push_back(v);
    atteso.insert(atteso.end(), 11, "0.00");
    atteso.insert(atteso.end(), testa.begin(), testa.end());
    for (const char* v : {"15.08", "13.33", "12.00", "5.03", "10.00", "8.00", "6", "0.00", "0", "0", "0", "0.00",
                          "0", "0", "120.00", "80.00", "300.00"})
        atteso.push_back(v);
    atteso.insert(atteso.end(), 11, "0.00");
    EXPECT_EQ(liste[1], atteso);

    auto y = PianoPareteSierc(1, e1, 4, 8);
    y->Pi = {0, 0, 0};
    y->Pf = {0, 500, 0};
    EXPECT_DOUBLE_EQ(sierc::PareteDaRecord({y.get()}, 0, 2, 0).Inclinazione, 90.0);

    sierc::TSorgentiSierc s;
    std::vector<std::string> righe, avvisi;
    sierc::ScriviSezioniPareti(s, righe, avvisi);
    EXPECT_EQ(righe, (std::vector<std::string>{"//CA-PARETI", "0", "//CA-DATI PARETI", "0"}));
    EXPECT_EQ(avvisi.size(), 2u);
    s.HaPareteSierc = true;
    auto vecchia = PianoPareteSierc(1, e2);
    vecchia->New_Slu.DatiVer.DOP[0].ScriviSollBaseElem({});
    s.PareteSierc = {sierc::PareteDaRecord({vecchia.get()}, 0, 2, 0)};
    righe.clear();
    avvisi.clear();
    sierc::ScriviSezioniPareti(s, righe, avvisi);
    ASSERT_EQ(righe.size(), 2u + 2 + 2 + 37);
    EXPECT_EQ(righe[1], "2");
    EXPECT_EQ(righe[5], "37");
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_NE(avvisi[0].find("ripetere le verifiche"), std::string::npos);
}

TEST(SiercFile, MomentoNelPianoDiOgniDirezione)
{
    // A cantilever column fixed at its foot, a force H at its head along X
    // (condition 1) and along Y (condition 2): whatever the section's
    // rotation and the element's sense, the value chosen for a direction
    // carries H L at the foot and the other one nothing
    // (riferimenti/assi_pilastri_sierc.py).
    using namespace corlin::prova;
    struct TCaso {
        const char* nome;
        bool discende; // head to foot, as the program meshes a column
        double angolo;
        int x, y;
    };
    const TCaso casi[] = {
        {"sezione non ruotata", true, 90, 7, 5},
        {"sezione ruotata di 90°", true, 180, 5, 7},
        {"dal piede, non ruotata", false, 90, 7, 5},
        {"dal piede, assi del solutore", false, 0, 5, 7},
    };
    constexpr double Hf = 1000, Lc = 320;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        corlin::TSefInput s = Vuoto(2, true);
        const int piede = Nodo(s, 0, 0, 0, true), testa = Nodo(s, 0, 0, Lc);
        const int el = c.discende ? Asta(s, testa, piede) : Asta(s, piede, testa);
        s.Aste[static_cast<std::size_t>(el)].Angolo = c.angolo;
        s.Nodi[static_cast<std::size_t>(testa)].Forze[1].X = Hf;
        s.Nodi[static_cast<std::size_t>(testa)].Forze[2].Y = Hf;
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo(FileProva(std::string("sierc-assi-") + (c.discende ? "d" : "s") +
                                          std::to_string(static_cast<int>(c.angolo)) + ".calc"));
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
        const int cx = ComponenteFlessioneNelPiano(s, el, 0), cy = ComponenteFlessioneNelPiano(s, el, 1);
        EXPECT_EQ(cx, c.x);
        EXPECT_EQ(cy, c.y);
        const std::size_t st = c.discende ? s.Aste[static_cast<std::size_t>(el)].Suddivisioni : 0;
        for (int cond : {1, 2}) {
            const auto f = calc.GetDiagAsta(el, cond, 0, 0, nullptr, 1.0)[st];
            const auto nel = static_cast<std::size_t>(cond == 1 ? cx : cy);
            EXPECT_NEAR(std::abs(f[nel]), 320000.0, 1e-6 * 320000.0) << cond;
            EXPECT_NEAR(f[12 - nel], 0.0, 1e-6 * 320000.0) << cond;
        }
    }
    // A beam along X bends in the vertical plane through Mxz, and through
    // Mxy once turned on its side.
    corlin::TSefInput s = Vuoto(1, true);
    Asta(s, Nodo(s, 0, 0, 0), Nodo(s, 500, 0, 0));
    EXPECT_EQ(ComponenteFlessioneNelPiano(s, 1, 2), 5);
    s.Aste[1].Angolo = 90;
    EXPECT_EQ(ComponenteFlessioneNelPiano(s, 1, 2), 7);
}

// The items of the picking window's combination boxes: the number of a
// linear model's combination, the stored analysis' own description for a
// non-linear static model, the number where no analysis stands behind it.
TEST(SiercScelta, VociDelleCombinazioniEDelleAnalisiNonLineari)
{
    const std::vector<corlin::TDirAnalisiNL> analisi = {corlin::DirAnalisiNL(0, true, 1, 1),
                                                        corlin::DirAnalisiNL(0, false, -1, 1)};
    const struct {
        bool nonLineare;
        int numero;
        const char* testo;
    } casi[] = {{false, 6, "Comb. 6"},
                {false, 1, "Comb. 1"},
                {true, 1, "Sisma X+ ecc.+ - Forze statiche"},
                {true, 2, "Sisma Y- ecc.+ - Forze statiche"},
                {true, 3, "Comb. 3"},
                {true, 0, "Comb. 0"}};
    for (const auto& c : casi)
        EXPECT_EQ(sierc::TestoCombinazioneSierc(c.nonLineare, analisi, c.numero), c.testo)
            << c.nonLineare << " " << c.numero;
}
