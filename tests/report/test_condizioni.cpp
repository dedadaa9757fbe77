// The load-conditions paragraph: the conditions with kind and duration, the
// storey ψ factors, the combination tables with their factors as symbols
// (checked against the combinations of NTC 2018 §2.5.3 written by hand for
// the example building) or as numbers, and the partial factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Strutture_Categorie.h"
#include "platform/vantor2/Strati.h"
#include "platform/vantor2/Tipologie.h"
#include "report/UScriviRelazione.h"
#include "report/input/URelazione_Input.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

using Tabella = std::vector<std::vector<std::string>>;

struct ParagrafoLetto {
    std::vector<std::string> righe;
    std::vector<Tabella> tabelle;
    std::string rtf;
};

class Condizioni : public EsempioRelazione {
protected:
    void TearDown() override
    {
        checkdata::PreferenzeVerifiche() = {};
        EsempioRelazione::TearDown();
    }
    // Only the paragraph of the load conditions (id 12), read back.
    ParagrafoLetto Scrivi()
    {
        RipristinaAlberoParagrafi();
        for (int id = 0; id < static_cast<int>(NodiAlberoParagrafi.size()); ++id)
            if (id != 12)
                NodiAlberoParagrafi[static_cast<std::size_t>(id)] = 0;
        file = cartella / "condizioni.rtf";
        EXPECT_TRUE(CreaRelazioneSuFile(file).scritto);
        std::ifstream f(file, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        ParagrafoLetto r;
        r.rtf = s.str();
        bool dentro = false;
        for (const auto& b : vantor::LeggiRtf(r.rtf).blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
                if (p->testo.find("Condizioni di carico valutate") != std::string::npos)
                    dentro = true;
                else if (dentro && p->livelloSommario > 0)
                    dentro = false;
                if (dentro)
                    r.righe.push_back(p->testo);
            } else if (dentro) {
                r.tabelle.push_back(std::get<vantor::RtfLettoTabella>(b).righe);
            }
        }
        return r;
    }
    fs::path file;
};

bool HaRiga(const ParagrafoLetto& p, const std::string& s)
{
    for (const auto& r : p.righe)
        if (r.find(s) != std::string::npos)
            return true;
    return false;
}

// The first table whose first row begins with `testa`.
const Tabella* TabellaDa(const ParagrafoLetto& p, const std::string& testa, int quale = 0)
{
    for (const auto& t : p.tabelle)
        if (!t.empty() && !t[0].empty() && t[0][0] == testa && quale-- == 0)
            return &t;
    return nullptr;
}

const std::vector<std::string>* RigaDa(const Tabella& t, const std::string& prima)
{
    for (const auto& r : t)
        if (!r.empty() && r[0] == prima)
            return &r;
    return nullptr;
}

TEST(SimboliCombinazione, DaiCodici)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    auto norma = [&](vantor::TNormativa n) { m.ModificaDatiGenerali([&](auto& d) { d.Codici.Normativa = n; }, {}); };
    norma(vantor::TNormativa::DM2018);
    const std::string g = vantor::Rtf_Fs + "g" + vantor::Rtf_Ft, y = vantor::Rtf_Fs + "Y" + vantor::Rtf_Ft;
    struct Caso {
        std::vector<uint8_t> codici;
        std::string atteso;
    };
    const std::vector<Caso> casi = {
        {{0, 7, 8}, g + "I" + g + "E"},          // γI immediately followed by γE
        {{9, 1}, "0"},                           // element 0 is never read
        {{0, 14}, "0.30"},                       // the 30 % of the secondary direction
        {{0, 3}, g + "Gns"},
        {{0, 5}, g + "Gs"},
        {{0, 6, 13}, g + "Qs" + y + "2"},
        {{0, 4, 11}, g + "Qns" + y + "0"},
        {{0, 16, 17, 9, 10, 12, 15, 2}, g + "G2ns" + g + "G2s" + g + "EG" + g + "EQ" + y + "1-1"},
        {{0, 0, 18, 200}, ""},                   // nothing for 0 and codes above 17
        {{}, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ComponiSimboliCoefficientiCombinazione(m, c.codici), c.atteso);
    // D.M. 2008 names the structural permanent loads G1.
    norma(vantor::TNormativa::DM2008);
    EXPECT_EQ(ComponiSimboliCoefficientiCombinazione(m, {0, 3, 5}), g + "G1ns" + g + "G1s");
}

TEST(CategorieUso, Nomi)
{
    using vantor::TNormativa;
    EXPECT_EQ(vantor::Combinazioni_GetNomeCategoria(TNormativa::DM2018, 1, false),
              "Categoria A - Ambienti ad uso residenziale");
    EXPECT_EQ(vantor::Combinazioni_GetNomeCategoria(TNormativa::DM2008, 5, false),
              "Categoria E - Biblioteche, archivi, magazzini e ambienti ad uso industriale");
    EXPECT_EQ(vantor::Combinazioni_GetNomeCategoria(TNormativa::DM2018, 8, true), "Cat. H");
    EXPECT_EQ(vantor::Combinazioni_GetNomeCategoria(TNormativa::DM2018, 0, false), "");
    EXPECT_EQ(vantor::Combinazioni_GetNomeCategoria(TNormativa::DM2018, 9, false), "");
}

TEST_F(Condizioni, AzioniFisseEDurate)
{
    std::string tipo = "x", nome = "y";
    DescrizioneAzioneFissa(10, tipo, nome);
    EXPECT_EQ(tipo + nome, "xy");
    DescrizioneAzioneFissa(4, tipo, nome);
    EXPECT_EQ(nome, "žDžt");
    EXPECT_EQ(tipo, "Carico termico");
    // A temperature change brings the thermal action in at position 4.
    modello.ModificaDatiGenerali([](auto& d) {
        d.Materiali.DeltaTElevazione = 15;
        d.Azioni.DurataLegno[1] = 3;
    }, {});
    const auto tipi = modello.DatiGenModello.GetAzioniValide();
    ASSERT_GE(tipi.size(), 4u);
    ASSERT_EQ(tipi[3], 3);
    const int F = modello.DatiGenModello.GetNumAzioniFisse(0);
    std::string durata;
    // Storey uses of the example are residential (A): imposed loads
    // medium-term, temperature short-term, seismic actions instantaneous.
    const std::vector<std::pair<int, std::string>> attese = {
        {1, "Permanente"}, {2, "Permanente"}, {3, "Media"}, {4, "Breve"}, {F, "Istantanea"}, {F + 1, "Breve"}};
    for (const auto& [n, t] : attese) {
        DescrizioneDurataAzione(n, durata, modello);
        EXPECT_EQ(durata, t) << n;
    }
    // A storage storey makes the imposed loads long-term there as well.
    modello.ModificaDatiGenerali([](auto& d) { d.DestinazioniUso[2].Categoria = 5; }, {});
    DescrizioneDurataAzione(3, durata, modello);
    EXPECT_EQ(durata, "Lunga/Media");
    EXPECT_THROW(DescrizioneDurataAzione(61, durata, modello), std::exception);
}

// The example building (D.M. 2018, use class II, seismic, one snow
// condition) with the factors as symbols.
TEST_F(Condizioni, EsempioConSimboli)
{
    const auto p = Scrivi();
    ASSERT_FALSE(p.righe.empty());
    EXPECT_TRUE(HaRiga(p, "Dati Condizioni."));
    const Tabella* dati = TabellaDa(p, "Azione");
    ASSERT_NE(dati, nullptr);
    // G1, G2, Q, the two accidental torsions, seismic X and Y, then "Neve".
    const Tabella attesa = {{"Azione", "Tipo", "Durata"},
                            {"Car. perm. strutt. (Gk1)", "C.Perm. (Gk)", "Permanente"},
                            {"Car. perm. non strutt. (Gk2)", "C.p. non str. (Gk2)", "Permanente"},
                            {"Carichi d’esercizio (Qk)", "C. Ese. (Qk)", "Media"},
                            {"Torsione Accidentale X", "Azione Sismica", "Istantanea"},
                            {"Torsione Accidentale Y", "Azione Sismica", "Istantanea"},
                            {"Sisma X", "Azione Sismica", "Istantanea"},
                            {"Sisma Y", "Azione Sismica", "Istantanea"},
                            {"Neve", "Neve", "Breve"}};
    EXPECT_EQ(*dati, attesa);

    // Storey ψ: residential use, NTC 2018 table 2.5.I: 0.7, 0.5, 0.3.
    const Tabella* psi = TabellaDa(p, "Impalcato");
    ASSERT_NE(psi, nullptr);
    ASSERT_EQ(psi->size(), 2u + 4u); // two header rows, storeys 0..3
    EXPECT_EQ((*psi)[1][2], "Ψ0i");
    const auto* piano1 = RigaDa(*psi, "Piano 1");
    ASSERT_NE(piano1, nullptr);
    const std::vector<std::string> r1 = {"Piano 1", "Categoria A - Ambienti ad uso residenziale", "0.7", "0.5", "0.3",
                                         "0.6", "0.5", "0.0"};
    EXPECT_EQ(*piano1, r1);
    const Tabella* balconi = TabellaDa(p, "Cat.");
    ASSERT_NE(balconi, nullptr);
    EXPECT_EQ(balconi->back()[1], "Balconi, ballatoi e scale");

    // SLV combinations of the structure. Written by hand from NTC 2018
    // §2.5.3: (2.5.1) γG1·G1 + γG2·G2 + γQ1·Qk1 + γQ2·ψ02·Qk2, the imposed
    // loads leading in 1, the snow in 3, none in 5; (2.5.5) E + G1 + G2 +
    // ψ21·Qk1, the X direction leading in 6 (the other at 30 %, §7.3.5).
    const Tabella* slv = TabellaDa(p, "Elementi della Struttura");
    ASSERT_NE(slv, nullptr);
    // The columns carry the model's own names of its conditions.
    EXPECT_EQ((*slv)[2], (std::vector<std::string>{"", "Carichi permanenti", "Permanenti non strutturali",
                                                   "Carichi variabili", "Torsione Accidentale X",
                                                   "Torsione Accidentale Y", "Sisma X", "Sisma Y"}));
    const std::vector<std::vector<std::string>> mano = {
        {"1*", "γGns", "γG2ns", "γQns", "0", "0", "0", "0"},
        {"3*", "γGns", "γG2ns", "γQnsΨ0", "0", "0", "0", "0"},
        {"5*", "γGns", "γG2ns", "0", "0", "0", "0", "0"},
        {"6", "γGs", "γG2s", "γQsΨ2", "±1", "±0.30", "±1", "±0.30"},
        {"7", "γGs", "γG2s", "γQsΨ2", "±0.30", "±1", "±0.30", "±1"},
    };
    for (const auto& r : mano) {
        const auto* riga = RigaDa(*slv, r[0]);
        ASSERT_NE(riga, nullptr) << r[0];
        EXPECT_EQ(*riga, r);
    }
    EXPECT_EQ(RigaDa(*slv, "8"), nullptr); // no vertical component
    // Both signs of every seismic term, as the envelopes take them.
    EXPECT_TRUE(HaRiga(p, "Le componenti dell’azione sismica e le torsioni dovute all’eccentricità accidentale "
                          "(par. 7.2.6) entrano nelle combinazioni con entrambi i segni (±), ciascuna "
                          "indipendentemente dalle altre (par. 7.3.5)."));
    EXPECT_TRUE(HaRiga(p, "*Combinazione fondamentale (par. 2.5.3, formula 2.5.1)"));
    // The snow, in the user-condition table, as numbers: ψ0 = 0.5 below
    // 1000 m, so 1.5 · 0.5 = 0.75 with the imposed loads leading, 1.5
    // leading itself, 0 with the seismic action (ψ2 = 0).
    const Tabella* utente = TabellaDa(p, "Comb.");
    ASSERT_NE(utente, nullptr);
    EXPECT_EQ((*utente)[1], (std::vector<std::string>{"", "Neve"}));
    for (const auto& [comb, val] : std::vector<std::pair<std::string, std::string>>{
             {"1*", "0.75"}, {"3*", "1.50"}, {"5*", "0.00"}, {"6", "0.00"}})
        EXPECT_EQ(RigaDa(*utente, comb)->at(1), val) << comb;

    // The partial factors of SLV: NTC 2018 table 2.6.I, set A1.
    EXPECT_TRUE(HaRiga(p, "Combinazioni per le verifiche allo Stato Limite di Salvaguardia della Vita"));
    const Tabella* gamma = TabellaDa(p, "");
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ((*gamma)[0][1], "SLV");
    const auto* struttura = RigaDa(*gamma, "Struttura");
    ASSERT_NE(struttura, nullptr);
    EXPECT_EQ(*struttura, (std::vector<std::string>{"Struttura", "1.3", "1.5", "1.5", "1.0", "1.0", "1.0"}));
    // Serviceability.
    EXPECT_TRUE(HaRiga(p, "Combinazioni per le verifiche allo Stato limite di esercizio"));
    const Tabella* sle = TabellaDa(p, "SLE");
    ASSERT_NE(sle, nullptr);
    EXPECT_EQ((*sle)[1][1], "Caratteristiche");
    EXPECT_EQ((*sle)[2][1], "γGns");

    // An independent reader finds the Greek symbols of the factors.
    if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
        const fs::path testo = cartella / "unrtf.txt";
        const std::string cmd = "unrtf --text '" + file.string() + "' > '" + testo.string() + "' 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        std::ifstream f(testo);
        std::stringstream s;
        s << f.rdbuf();
        const std::string t = s.str();
        EXPECT_NE(t.find("Car. perm. strutt. (Gk1)"), std::string::npos);
        EXPECT_NE(t.find("Categoria A - Ambienti ad uso residenziale"), std::string::npos);
        EXPECT_NE(t.find("G2ns"), std::string::npos);
    }
}

// A user combination that does not follow the code: its family prints
// numbers, with the user row after the fixed ones.
TEST_F(Condizioni, CoefficientiNumerici)
{
    modello.ModificaDatiGenerali([](auto& d) {
        nubrel::TCombinazioneUtente u;
        u.Famiglia = 0;
        u.CoeffDaNorma = 0;
        u.Coefficienti = {1.0f, 1.0f, 0.5f};
        d.Combinazioni.push_back(u);
    }, {});
    const auto p = Scrivi();
    const Tabella* slv = TabellaDa(p, "Elementi della Struttura");
    ASSERT_NE(slv, nullptr);
    EXPECT_EQ(*RigaDa(*slv, "1*"), (std::vector<std::string>{"1*", "1.30", "1.50", "1.50", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(*RigaDa(*slv, "6"), (std::vector<std::string>{"6", "1.00", "1.00", "0.30", "±1.00", "±0.30", "±1.00", "±0.30"}));
    EXPECT_EQ(*RigaDa(*slv, "U1"), (std::vector<std::string>{"U1", "1.00", "1.00", "0.50", "0.00", "0.00", "0.00", "0.00"}));
    const Tabella* utente = TabellaDa(p, "Comb.");
    ASSERT_NE(utente, nullptr);
    EXPECT_NE(RigaDa(*utente, "U1"), nullptr);
}

// Earth pressure on walls among the user conditions, not the last one: the
// names carry "**" and the footnote follows.
TEST_F(Condizioni, SpintaTerrenoNota)
{
    modello.ModificaDatiGenerali([](auto& d) {
        d.Azioni.NumAzioniUtente = 2;
        d.Azioni.Nomi[1] = "Spinta";
        d.Azioni.Tipi[1] = 8;
        d.Azioni.Nomi[2] = "Neve";
        d.Azioni.Tipi[2] = 5;
    }, {});
    const auto p = Scrivi();
    const Tabella* utente = TabellaDa(p, "Comb.");
    ASSERT_NE(utente, nullptr);
    EXPECT_EQ((*utente)[1], (std::vector<std::string>{"", "Spinta**", "Neve"}));
    EXPECT_TRUE(HaRiga(p, "**Le condizioni \"Spinta stat.\", \"Spinta din X\", \"Spinta din Y\" sono relative alla "
                          "spinta del terreno sulle pareti."));
}

// ---------------------------------------------------------------------------
// The members paragraph from the solver input: nodes, soil moduli, internal
// releases and the friction-pendulum isolators.

class Aste : public Condizioni {
protected:
    ParagrafoLetto ScriviAste()
    {
        RipristinaAlberoParagrafi();
        for (int id = 0; id < static_cast<int>(NodiAlberoParagrafi.size()); ++id)
            if (id != 33)
                NodiAlberoParagrafi[static_cast<std::size_t>(id)] = 0;
        file = cartella / "aste.rtf";
        EXPECT_TRUE(CreaRelazioneSuFile(file).scritto);
        std::ifstream f(file, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        ParagrafoLetto r;
        for (const auto& b : vantor::LeggiRtf(s.str()).blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                r.righe.push_back(p->testo);
            else
                r.tabelle.push_back(std::get<vantor::RtfLettoTabella>(b).righe);
        }
        return r;
    }
    // Global number of member `num` of storey `piano`.
    int Globale(int piano, int num) const
    {
        int totale = 0;
        for (int p = 0; p <= modello.GestioneAste.numPiani(); ++p)
            totale += modello.GestioneAste.numElementi(p);
        for (int g = 1; g <= totale; ++g) {
            int p = 0, n = 0;
            nubrel::TAstaMovra a;
            modello.GestioneAste.getAstaGlob(g, p, n, a);
            if (p == piano && n == num)
                return g;
        }
        return 0;
    }
};

TEST_F(Aste, DalModelloRisolto)
{
    // A friction-pendulum isolator under a column on a fixed line of its own.
    vantor2::TSezione fp;
    fp.Forma = 'P';
    fp.Nome = "Isolatore";
    fp.NumMateriale = 1;
    const int tipoFP = modello.AggiungiTipologia(fp);
    const int filoFP = modello.AggiungiFiloFisso(1500, 0);
    const int numFP = modello.InserisciPilastro(filoFP, 1, tipoFP);
    modello.ModificaDatiGenerali([](auto& d) {
        d.Stati.StatoCalcolo = 2;
        d.Materiali.WinklerTrasl = 5; // daN/cm³
    }, {});
    // The first beam of storey 1.
    int numTrave = 0;
    for (int n = 1; n <= modello.GestioneAste.numElementi(1) && numTrave == 0; ++n)
        if (nubrel::AstaOrizzontale(modello.GestioneAste.getAsta1(1, n).TipoAsta))
            numTrave = n;
    ASSERT_GT(numTrave, 0);
    const auto trave = modello.GestioneAste.getAsta1(1, numTrave);

    corlin::TSefInput sef;
    corlin::initZeroSefInput(4, 2, 1, 3, 0, 0, nullptr, nullptr, sef, false);
    sef.Nodi[2] = {};
    sef.Nodi[2].Z = 320;
    sef.Nodi[3].X = 500;
    sef.Nodi[4].X = 1000;
    auto& e1 = sef.Aste[1];
    e1.AstaModello = Globale(1, numTrave);
    e1.NodoI = 1;
    e1.NodoJ = 3;
    e1.Terreno = 1;
    e1.VincInt.Fin(5) = 0; // moment release about z at the end
    e1.VincInt.Ini(3) = 0.5;
    // A 30 cm wide foundation beam on 5 daN/cm³: the soil record holds 150
    // vertically and 30 horizontally (a tangential modulus of 1 daN/cm³).
    sef.Terreni[1].K = {30, 30, 150, 0, 0, 0};
    sef.Aste[2].AstaModello = 0; // an infill strut: not a member
    sef.Aste[2].NodoI = 1;
    sef.Aste[2].NodoJ = 2;
    auto& e3 = sef.Aste[3];
    e3.AstaModello = Globale(1, numFP);
    e3.NodoI = 3;
    e3.NodoJ = 4;
    e3.Sezione = 2;
    sef.Sezioni[2].Isolatore = {1500, 1600, 2e6};
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    EXPECT_TRUE(presenzaIsolatoriFP(modello));

    const auto p = ScriviAste();
    ASSERT_GE(p.tabelle.size(), 2u);
    const Tabella& t = p.tabelle[0];
    ASSERT_EQ(t.size(), 3u + 2u); // three heading rows, elements 1 and 3
    EXPECT_EQ(t[2][10], "SpoX");
    EXPECT_EQ(t[2][21], "RotZ");
    const std::vector<std::string> r1 = {
        "1", vantor::Format("%d, %d", {trave.Filo1, trave.Filo2}), "1", "3", "Trave Elev.",
        std::to_string(trave.Sezione), "500.00", "Piano 1", "5.00", "1.00",
        "1.00", "1.00", "1.00", "0.50", "1.00", "1.00",
        "1.00", "1.00", "1.00", "1.00", "1.00", "0.00"};
    EXPECT_EQ(t[3], r1);
    EXPECT_EQ(t[4][0], "3");
    EXPECT_EQ(t[4][8], "-");
    const Tabella& iso = p.tabelle[1];
    ASSERT_EQ(iso.size(), 3u);
    EXPECT_NE(std::find(iso[0].begin(), iso[0].end(), "Rigidezze"), iso[0].end());
    const std::vector<std::string> r3 = {"3", std::to_string(filoFP), "3", "4", "Isolatore FP", "500.00", "Piano 1",
                                         "1500.00", "1600.00", "2000000.00"};
    EXPECT_EQ(iso[2], r3);
    EXPECT_TRUE(HaRiga(p, "Caratteristiche di rigidezza degli isolatori friction pendulum."));
}

TEST_F(Aste, SenzaIsolatoriNessunaTabellaFP)
{
    EXPECT_FALSE(presenzaIsolatoriFP(modello));
    const auto p = ScriviAste();
    EXPECT_FALSE(HaRiga(p, "friction pendulum"));
}

// Response curves given by points: SLV with 120 points, SLD with 50, the
// others by the code (no points).
TEST_F(Condizioni, SpettriPerPunti)
{
    TPuntiSpettro slv(120), sld(50);
    for (std::size_t i = 0; i < slv.size(); ++i)
        slv[i] = {0.025f * static_cast<float>(i), 250.0f};
    for (std::size_t i = 0; i < sld.size(); ++i)
        sld[i] = {0.05f * static_cast<float>(i), 98.1f};
    const fs::path f = cartella / "punti.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(f.string(), "", "", 2, 1, 2.5, 2, false, false, 0, 0, 0, 1, "", false, true));
    StampaSpettriPerPunti("SPETTRO ORIZZONTALE", slv, sld, 1, {}, {});
    // No points at all: no table.
    StampaSpettriPerPunti("SPETTRO VERTICALE", {}, {}, 3, {}, {});
    EXPECT_THROW(StampaSpettriPerPunti("SPETTRO ORIZZONTALE", TPuntiSpettro(201), {}, 1, {}, {}), std::exception);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::vector<Tabella> tabelle;
    for (const auto& b : vantor::LeggiRtf(s.str()).blocchi)
        if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            tabelle.push_back(t->righe);
    ASSERT_EQ(tabelle.size(), 1u);
    const Tabella& t = tabelle[0];
    ASSERT_EQ(t.size(), 3u + 120u);
    EXPECT_EQ(t[0][0], "SPETTRO ORIZZONTALE");
    EXPECT_EQ(t[2], (std::vector<std::string>{"Punti", "Periodo [s]", "Accelerazione [m/s²]", "Periodo [s]",
                                              "Accelerazione [m/s²]", "Periodo [s]", "Accelerazione [m/s²]",
                                              "Periodo [s]", "Accelerazione [m/s²]"}));
    // Point 3: 0.05 s at 2.50 m/s² (250 cm/s²); SLD 0.10 s at 0.98 m/s².
    EXPECT_EQ(t[3 + 2], (std::vector<std::string>{"3", "0.05", "2.50", "0.10", "0.98", "-", "-", "-", "-"}));
    // From point 51 the SLD columns are empty.
    EXPECT_EQ(t[3 + 50][3], "-");
    EXPECT_EQ(t[3 + 49][3], "2.45");
    EXPECT_EQ(t.back()[0], "120");
}

// With foundations the A1 and A2 tables follow the structure's; "only
// design approach 2" drops the A2 tables of the seismic states but, under
// D.M. 2018, not those of the serviceability combinations.
TEST_F(Condizioni, FondazioniEApproccio2)
{
    vantor2::TTipologiaPlinti tp;
    tp.NumMatCls = 1;
    tp.NumMatAcc = 1;
    tp.B = tp.L = 150;
    tp.H = 60;
    nubrel::TPlinto plinto;
    plinto.Tipo = modello.EditorTipologiePlinti.Aggiungi(tp); // a direct footing
    modello.ImpostaPlinto(1, 0, plinto);
    auto conta = [](const ParagrafoLetto& p, const std::string& titolo) {
        int n = 0;
        for (const auto& t : p.tabelle)
            n += !t.empty() && !t[0].empty() && t[0][0] == titolo ? 1 : 0;
        return n;
    };
    auto p = Scrivi();
    // SLV, then characteristic, frequent, quasi-permanent.
    EXPECT_EQ(conta(p, "Elementi di fondazione A1"), 4);
    EXPECT_EQ(conta(p, "Elementi di fondazione A2"), 4);
    const Tabella* gamma = TabellaDa(p, "");
    ASSERT_NE(gamma, nullptr);
    // NTC 2018 table 2.6.I, set A2: γG1 1.0, γG2 1.3, γQ 1.3.
    const auto* a2 = RigaDa(*gamma, "Fondazione A2");
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(*a2, (std::vector<std::string>{"Fondazione A2", "1.0", "1.3", "1.3", "1.0", "1.0", "1.0"}));
    checkdata::PreferenzeVerifiche().Varie.Esegui_Solo_Approccio_2 = true;
    p = Scrivi();
    EXPECT_EQ(conta(p, "Elementi di fondazione A1"), 4);
    EXPECT_EQ(conta(p, "Elementi di fondazione A2"), 3);
    EXPECT_EQ(RigaDa(*TabellaDa(p, ""), "Fondazione A2"), nullptr);
}

// Seismic assessment by the critical multiplier of the static loads: only
// the non-seismic partial factors are listed.
TEST_F(Condizioni, ValutazioneMoltiplicatoreCritico)
{
    modello.ModificaDatiGenerali(
        [](auto& d) { d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico; }, {});
    const auto p = Scrivi();
    EXPECT_TRUE(HaRiga(p, "Combinazioni per le verifiche allo stato limite di salvaguardia della vita e di danno"));
    EXPECT_TRUE(HaRiga(p, "γG1ns\t= 1.30"));
    EXPECT_TRUE(HaRiga(p, "γQns\t= 1.50"));
    EXPECT_FALSE(HaRiga(p, "γG1s\t="));
    EXPECT_FALSE(HaRiga(p, "Stato limite di esercizio"));
}

// Every design code and assessment kind writes the paragraph: the Eurocode
// formula and factor table, the storey letters of the older codes, the
// assessment's factor lines.
TEST_F(Condizioni, NormeEValutazioni)
{
    using vantor::TNormativa;
    using nubrel::TTipoCalcoloIndicatore;
    struct Caso {
        TNormativa norma;
        TTipoCalcoloIndicatore intervento;
        std::string riga;      // a line the paragraph holds
        std::string categoria; // the storeys' "Destinazione"
    };
    const std::vector<Caso> casi = {
        {TNormativa::Eurocodici, TTipoCalcoloIndicatore::Progetto, "E\t: Azione sismica;", "A"},
        {TNormativa::DM2008, TTipoCalcoloIndicatore::Progetto,
         "Combinazioni per le verifiche allo Stato Limite di Salvaguardia della Vita",
         "Categoria A - Ambienti ad uso residenziale"},
        {TNormativa::Norm2, TTipoCalcoloIndicatore::Progetto,
         "Combinazioni per le verifiche allo Stato limite di esercizio", "A"},
        {TNormativa::DM2018, TTipoCalcoloIndicatore::Vulnerabilita, "γG1s\t= 1.00", "Categoria A - Ambienti ad uso residenziale"},
        {TNormativa::DM2018, TTipoCalcoloIndicatore::Adeguamento, "γG2ns\t= 1.50",
         "Categoria A - Ambienti ad uso residenziale"},
    };
    for (const auto& c : casi) {
        modello.ModificaDatiGenerali([&](auto& d) {
            d.Codici.Normativa = c.norma;
            d.Codici.TipoIntervento = c.intervento;
        }, {});
        const auto p = Scrivi();
        EXPECT_TRUE(HaRiga(p, c.riga)) << static_cast<int>(c.norma) << " " << static_cast<int>(c.intervento);
        const Tabella* psi = TabellaDa(p, "Impalcato");
        ASSERT_NE(psi, nullptr);
        EXPECT_EQ(RigaDa(*psi, "Piano 1")->at(1), c.categoria);
        // The vulnerability assessment lists only the seismic factors.
        if (c.intervento == TTipoCalcoloIndicatore::Vulnerabilita) {
            EXPECT_FALSE(HaRiga(p, "γG1ns\t="));
        }
    }
}

} // namespace
