// The check-preferences dialog engine: category list, round trip of the
// record through every page, OK / Annulla, pair ordering, file output,
// defaults, import and export, and refused input.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/vantor/Flussi.h"
#include "prefs/UForm_Calcolo_Ampiezza_massima_fessura_Modello.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "prefs/UContestoModello.h"
#include "prefs/UFormPreferenzeVerifiche_Modello.h"

using namespace prefs;
namespace fs = std::filesystem;

namespace {

TContestoModello Contesto(uint8_t normativa = 6, int piani = 3)
{
    TContestoModello c;
    c.Modello.Normativa = static_cast<vantor::TNormativa>(normativa);
    c.Modello.ClasseUso = 3;
    c.Modello.ZonaSismica = true;
    c.NumPiani = piani;
    c.NumPianiUsati = piani;
    c.Acciai = {"B450C", "B450A"};
    c.ColonneStrati = {"Colonna 1", "Colonna 2"};
    c.SoloFondazioniSuperficiali = true;
    c.Buckling = true;
    c.NumModiBuckling = 3;
    return c;
}

} // namespace

// The global record saved before each test and restored after it.
class Dialogo : public ::testing::Test {
protected:
    void SetUp() override
    {
        salvato_ = std::make_unique<TPreferenzeVerifiche>(checkdata::PreferenzeVerifiche());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(MOVRA_TEST_TMP) / "prefs" / info->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { checkdata::PreferenzeVerifiche() = *salvato_; }

    static TPreferenzeVerifiche& R() { return checkdata::PreferenzeVerifiche(); }
    void Predefinite(const TContestoModello& c) { checkdata::ImpostaPreferenzeVerificheDefault(c.Modello, false, R()); }
    // Opens and confirms the dialog once, so that the values pages cannot
    // show as stored reach the record.
    void Normalizza(const TContestoModello& c)
    {
        TDialogoPreferenzeVerifiche d(c);
        d.Apri(true);
        d.Ok();
    }
    static std::vector<uint8_t> Bytes(const fs::path& p) { return vantor::CaricaFile(p); }

    std::unique_ptr<TPreferenzeVerifiche> salvato_;
    fs::path dir_;
};

namespace {

std::vector<std::string> Categorie(const TDialogoPreferenzeVerifiche& d)
{
    std::vector<std::string> v;
    for (auto t : d.PaginePreferenze())
        v.push_back(CaptionPagina(t));
    return v;
}

} // namespace

TEST(Fessure, LimitiDellaTabellaDelCodice)
{
    struct Caso {
        int comb, amb, arm;
        float atteso;
    } casi[] = {{1, 1, 1, 0.3f}, {1, 2, 1, 0.2f}, {1, 3, 1, 0.2f}, {1, 1, 2, 0.4f}, {1, 2, 2, 0.3f},
                {1, 3, 2, 0.2f}, {2, 1, 1, 0.2f}, {2, 2, 1, 0.0f}, {2, 3, 1, 0.0f}, {2, 1, 2, 0.3f},
                {2, 2, 2, 0.2f}, {2, 3, 2, 0.2f}};
    for (const auto& c : casi) {
        float v = -1;
        LimiteAperturaFessure(c.comb, c.amb, c.arm, v);
        EXPECT_FLOAT_EQ(v, c.atteso) << c.comb << " " << c.amb << " " << c.arm;
    }
    float v = 7;
    LimiteAperturaFessure(3, 1, 1, v);
    LimiteAperturaFessure(1, 4, 1, v);
    LimiteAperturaFessure(1, 1, 3, v);
    EXPECT_FLOAT_EQ(v, 7);
}

TEST(Fessure, DialogoCoefficientiEAmpiezza)
{
    TForm_Calcolo_Ampiezza_massima_fessura f;
    f.Prepara(vantor::TNormativa::DM2018, 1, 1);
    EXPECT_EQ(f.Caption, "Calcolo coefficenti di esercizio");
    EXPECT_FALSE(f.ArmatureVisibile);
    f.Ambiente = 2;
    f.Calcola();
    EXPECT_FLOAT_EQ(f.Valore, 1.5f);
    EXPECT_FLOAT_EQ(f.Valore2, 1.25f);
    f.Prepara(vantor::TNormativa::DM2018, 1, 2);
    f.Ambiente = 2;
    f.Calcola();
    EXPECT_FLOAT_EQ(f.Valore, 3.0f);

    TForm_Calcolo_Ampiezza_massima_fessura g;
    g.Prepara(vantor::TNormativa::DM2008, 2, 1);
    EXPECT_EQ(g.Armature, 1); // "Poco sensibili" under D.M. 2008
    g.Calcola();
    EXPECT_FLOAT_EQ(g.Valore, 0.4f);
    TForm_Calcolo_Ampiezza_massima_fessura h;
    h.Prepara(vantor::TNormativa::DM2018, 2, 2);
    EXPECT_EQ(h.Armature, 0);
    h.Ambiente = 1;
    h.Calcola();
    EXPECT_FLOAT_EQ(h.Valore, 0.0f);
}

TEST_F(Dialogo, CategorieSecondoPianiEOvrum)
{
    auto c = Contesto();
    Predefinite(c);
    c.NumPianiUsati = 0;
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(false);
    EXPECT_EQ(Categorie(d), (std::vector<std::string>{"Travi", "Piastre", "Solai", "Plinti", "Xlam",
                                                      "Geotecnica e Equ. Glob.", "Armature", "Dati generali"}));
    d.Annulla();
    c.NumPianiUsati = 2;
    TDialogoPreferenzeVerifiche e(c);
    e.Apri(true);
    ASSERT_EQ(Categorie(e).size(), 11u);
    EXPECT_EQ(Categorie(e)[1], "Pilastri");
    EXPECT_EQ(Categorie(e)[2], "Pareti");
    EXPECT_EQ(Categorie(e).back(), "Ovrum");
    EXPECT_EQ(e.CategoriaSelezionata(), 0);
    ASSERT_NE(e.FrameLoc(), nullptr);
    EXPECT_EQ(e.FrameLoc()->Tipo(), TTipoPagina::TP_Travi);
    e.Annulla();
}

// After one confirmation every page shows and writes back the record
// unchanged, under every design code and check method.
TEST_F(Dialogo, GiroRecordPagineRecordNonCambiaNulla)
{
    for (uint8_t cod : {0, 1, 2, 3, 5, 6})
        for (uint8_t metodo : {0, 1}) {
            auto c = Contesto(cod);
            c.Modello.MetodoVerifica = metodo;
            c.Modello.ClasseDuttilita = cod == 6 ? 4 : 2;
            Predefinite(c);
            Normalizza(c);
            const auto prima = std::make_unique<TPreferenzeVerifiche>(R());
            TDialogoPreferenzeVerifiche d(c);
            d.VerificheEseguite = true;
            bool eliminati = false;
            d.EliminaFileVerifiche = [&] { eliminati = true; };
            d.Apri(true);
            for (int i = 0; i < static_cast<int>(d.PaginePreferenze().size()); ++i)
                d.SelezionaCategoria(i);
            EXPECT_FALSE(d.Ok()) << "codice " << int(cod) << " metodo " << int(metodo);
            EXPECT_EQ(std::memcmp(prima.get(), &R(), sizeof(TPreferenzeVerifiche)), 0);
            EXPECT_FALSE(eliminati);
            EXPECT_TRUE(d.VerificheEseguite);
        }
}

TEST_F(Dialogo, RieseguiOVerificheNonEseguiteEliminanoIRisultati)
{
    auto c = Contesto();
    Predefinite(c);
    Normalizza(c);
    for (const auto& [eseguite, riesegui, atteso] :
         {std::tuple{true, true, true}, {false, false, true}, {true, false, false}}) {
        TDialogoPreferenzeVerifiche d(c);
        d.VerificheEseguite = eseguite;
        d.Riesegui = riesegui;
        int n = 0;
        d.EliminaFileVerifiche = [&] { ++n; };
        d.Apri(true);
        d.Ok();
        EXPECT_EQ(n, atteso ? 1 : 0);
        EXPECT_EQ(d.VerificheEseguite, eseguite && !atteso);
    }
}

TEST_F(Dialogo, UnCampoModificatoCambiaSoloQuelCampoDelFile)
{
    auto c = Contesto(6);
    Predefinite(c);
    Normalizza(c);
    const fs::path file = dir_ / "Archivio.mvr.PreferenzeVerifiche";
    {
        TDialogoPreferenzeVerifiche d(c);
        d.FilePreferenze = file;
        d.Apri(true);
        d.Ok();
    }
    const auto prima = Bytes(file);
    {
        TDialogoPreferenzeVerifiche d(c);
        d.FilePreferenze = file;
        d.Apri(true);
        d.FrameLoc()->ImpostaFoglioVisibile("TabSheet28");
        ASSERT_FALSE(d.FrameLoc()->ImpostaTesto("EditEx14", "1.5"));
        EXPECT_TRUE(d.Ok());
    }
    const auto dopo = Bytes(file);
    ASSERT_EQ(prima.size(), dopo.size());
    std::vector<std::size_t> diversi;
    for (std::size_t i = 0; i < prima.size(); ++i)
        if (prima[i] != dopo[i])
            diversi.push_back(i);
    ASSERT_FALSE(diversi.empty());
    EXPECT_LE(diversi.back() - diversi.front(), 3u); // one Single
    EXPECT_FLOAT_EQ(R().Slu.TraveCA.CotTetaMin, 1.5f);

    // A grid cell: one byte of one storey.
    {
        TDialogoPreferenzeVerifiche d(c);
        d.FilePreferenze = file;
        d.Apri(true);
        ASSERT_FALSE(d.FrameLoc()->ImpostaCella("SG_Tra_CA_Long", 2, 2, "40"));
        d.Ok();
    }
    const auto terzo = Bytes(file);
    int n = 0;
    for (std::size_t i = 0; i < dopo.size(); ++i)
        n += dopo[i] != terzo[i];
    EXPECT_EQ(n, 1);
    EXPECT_EQ(R().Piano[2].b[12], 40);
}

TEST_F(Dialogo, AnnullaRipristinaAncheDopoPredefinitiEImporta)
{
    auto c = Contesto();
    Predefinite(c);
    R().Piano[1].b[0] = 24;
    R().Piano[1].b[1] = 14;
    R().Slu.TraveCA.CotTetaMin = 2.0f;
    const auto prima = std::make_unique<TPreferenzeVerifiche>(R());
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(true);
    d.Predefiniti();
    ASSERT_FALSE(d.FrameLoc()->ImpostaTesto("EditEx15", "2"));
    d.Annulla();
    EXPECT_EQ(std::memcmp(prima.get(), &R(), sizeof(TPreferenzeVerifiche)), 0);
}

TEST_F(Dialogo, OkOrdinaLeCoppieMinimoMassimo)
{
    auto c = Contesto(6, 3);
    Predefinite(c);
    R().Piano[1].b[0] = 24, R().Piano[1].b[1] = 14;     // beam bars
    R().Piano[2].b[831] = 20, R().Piano[2].b[832] = 8;  // wall bars
    R().Piano[3].b[1659] = 16, R().Piano[3].b[1660] = 6; // raft bars
    R().Piano[4].b[0] = 24, R().Piano[4].b[1] = 14;     // storey above N: untouched
    R().Piano[1].b[8] = 12, R().Piano[1].b[14] = 8;     // stirrup diameters are not ordered
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(true);
    d.Ok();
    EXPECT_EQ(R().Piano[1].b[0], 14);
    EXPECT_EQ(R().Piano[1].b[1], 24);
    EXPECT_EQ(R().Piano[2].b[831], 8);
    EXPECT_EQ(R().Piano[2].b[832], 20);
    EXPECT_EQ(R().Piano[3].b[1659], 6);
    EXPECT_EQ(R().Piano[3].b[1660], 16);
    EXPECT_EQ(R().Piano[4].b[0], 24);
    EXPECT_EQ(R().Piano[1].b[8], 12);
    EXPECT_EQ(R().Piano[1].b[14], 8);
}

TEST_F(Dialogo, EsportaConModificheEImportaRipristina)
{
    auto c = Contesto(6);
    Predefinite(c);
    Normalizza(c);
    const fs::path file = dir_ / "mie.PreferenzeVerifiche";
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(true);
    ASSERT_FALSE(d.FrameLoc()->ImpostaTesto("EditEx15", "2.25"));
    d.Esporta(file); // the open page's edit goes into the file
    EXPECT_FLOAT_EQ(R().Slu.TraveCA.CotTetaMax, 2.25f);
    d.Annulla();
    EXPECT_NE(+R().Slu.TraveCA.CotTetaMax, 2.25f);

    TDialogoPreferenzeVerifiche e(c);
    e.Apri(true);
    e.Importa(file);
    EXPECT_FLOAT_EQ(R().Slu.TraveCA.CotTetaMax, 2.25f);
    EXPECT_DOUBLE_EQ(e.FrameLoc()->C("EditEx15").valore, 2.25);
    e.Ok();
    EXPECT_FLOAT_EQ(R().Slu.TraveCA.CotTetaMax, 2.25f);
}

TEST_F(Dialogo, ImportaFileDanneggiatoDaErroreELasciaIlRecord)
{
    auto c = Contesto(6);
    Predefinite(c);
    const fs::path file = dir_ / "rotto.PreferenzeVerifiche";
    std::ofstream(file, std::ios::binary) << "rotto";
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(true);
    const auto prima = std::make_unique<TPreferenzeVerifiche>(R());
    try {
        d.Importa(file);
        FAIL() << "attesa un'eccezione";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Impossibile importare le preferenze"), std::string::npos);
    }
    EXPECT_EQ(std::memcmp(prima.get(), &R(), sizeof(TPreferenzeVerifiche)), 0);
    d.Importa(dir_ / "mancante.PreferenzeVerifiche"); // a missing file reads nothing
    EXPECT_EQ(std::memcmp(prima.get(), &R(), sizeof(TPreferenzeVerifiche)), 0);
    d.Annulla();
}

TEST_F(Dialogo, ValoriNonValidiRifiutatiConMessaggio)
{
    auto c = Contesto(6);
    Predefinite(c);
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(true);
    TFramePrefVer& p = *d.FrameLoc();
    const double prima = p.C("EditEx14").valore;
    struct Caso {
        const char* campo;
        const char* testo;
        const char* parte;
    } casi[] = {{"EditEx14", "abc", "«Cot(θ) min» richiede un numero (da 0 a 30)"},
                {"EditEx14", "31", "«Cot(θ) min» accetta valori da 0 a 30"},
                {"EditEx14", "-1", "da 0 a 30"},
                {"EditEx23", "0.5", "«Eccentricità L/» richiede un numero intero (da 1 a 10000, oppure 0)"},
                {"EditEx28", "0", "«Taglio, Schema a traliccio"}};
    for (const auto& k : casi) {
        const auto e = p.ImpostaTesto(k.campo, k.testo);
        ASSERT_TRUE(e) << k.campo << " " << k.testo;
        EXPECT_NE(e->find(k.parte), std::string::npos) << *e;
    }
    EXPECT_DOUBLE_EQ(p.C("EditEx14").valore, prima);
    EXPECT_FALSE(p.ImpostaTesto("EditEx14", "2,5")); // comma accepted
    EXPECT_DOUBLE_EQ(p.C("EditEx14").valore, 2.5);

    const double cella = p.G("SG_Tra_CA_Long").celle[1][0];
    auto e = p.ImpostaCella("SG_Tra_CA_Long", 1, 0, "13");
    ASSERT_TRUE(e);
    EXPECT_NE(e->find("«Ø min»"), std::string::npos);
    EXPECT_NE(e->find("da 10 a 32"), std::string::npos);
    e = p.ImpostaCella("SG_Tra_CA_Long", 1, 2, "300");
    ASSERT_TRUE(e);
    EXPECT_NE(e->find("da 0 a 255"), std::string::npos);
    e = p.ImpostaCella("SG_Tra_CA_Long", 1, 5, "S275");
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(p.G("SG_Tra_CA_Long").celle[1][0], cella);
    EXPECT_FALSE(p.ImpostaCella("SG_Tra_CA_Long", 1, 5, "B450A"));
    EXPECT_DOUBLE_EQ(p.G("SG_Tra_CA_Long").celle[1][5], 2);
    EXPECT_FALSE(p.AssegnaATutti("SG_Tra_CA_Long", 0, "16"));
    for (const auto& r : p.G("SG_Tra_CA_Long").celle)
        EXPECT_DOUBLE_EQ(r[0], 16);
    d.Annulla();
}

TEST_F(Dialogo, ContestoDaUnModelloNuovo)
{
    nubrel::TInputMovra m;
    m.DatiGenModello.StrutturaDatiGenerali.NumPiani = 2;
    const auto c = ContestoDaModello(m);
    EXPECT_EQ(c.NumPiani, 2);
    EXPECT_EQ(c.NomiPiani.size(), 3u);
    EXPECT_EQ(c.Modello.Normativa, m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa);
    checkdata::ImpostaPreferenzeVerificheDefault(c.Modello, false, R());
    TDialogoPreferenzeVerifiche d(c);
    d.Apri(true);
    for (int i = 0; i < static_cast<int>(d.PaginePreferenze().size()); ++i)
        d.SelezionaCategoria(i);
    d.Annulla();
}

TEST_F(Dialogo, FondazioniSuperficialiDelModello)
{
    nubrel::TInputMovra vuoto;
    EXPECT_FALSE(SoloFondazioniSuperficiali(vuoto)); // nothing to slide on
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const int piani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    // Free every node, and make the beams' first section a foundation beam.
    for (int s = 0; s <= piani; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            auto nodo = m.GestioneNodi.Elem(s, n);
            nodo.Vincoli = 0;
            nodo.Molle = {};
            nodo.TipoPlinto = 0;
            m.GestioneNodi.Sostituisci(s, n, nodo, 0, true);
        }
    int sezione = 0;
    for (int s = 0; s <= piani && !sezione; ++s)
        if (m.Travi.numElementi(s) > 0)
            sezione = m.Travi.getTrave(1, s).Sezione;
    ASSERT_GT(sezione, 0);
    auto t = m.EditorTipologie.Tipologia(sezione);
    t.Fondazione = true;
    m.EditorTipologie.Modifica(sezione, t);
    EXPECT_TRUE(SoloFondazioniSuperficiali(m));
    // A footing on ground keeps it; a plinth on piles rules sliding out.
    vantor2::TTipologiaPlinti suolo, pali;
    suolo.Tipo = 0;
    pali.Tipo = 1;
    const int tSuolo = m.EditorTipologiePlinti.Aggiungi(suolo), tPali = m.EditorTipologiePlinti.Aggiungi(pali);
    auto nodo = m.GestioneNodi.Elem(0, 1);
    nodo.TipoPlinto = tSuolo;
    m.GestioneNodi.Sostituisci(0, 1, nodo, 0, true);
    EXPECT_TRUE(SoloFondazioniSuperficiali(m));
    nodo.TipoPlinto = tPali;
    m.GestioneNodi.Sostituisci(0, 1, nodo, 0, true);
    EXPECT_FALSE(SoloFondazioniSuperficiali(m));
    // So does a restraint at a node without plinth.
    nodo.TipoPlinto = 0;
    nodo.Vincoli = 7;
    m.GestioneNodi.Sostituisci(0, 1, nodo, 0, true);
    EXPECT_FALSE(SoloFondazioniSuperficiali(m));
}

// A foundation beam that is a piece of a beam the editor split counts: the
// example's beams all of one section, none a foundation; the beam on grid
// lines 1-2 at the foundation level split at x = 250 and its second piece
// made a foundation beam. Before, only each line's first piece was read
// and the model was taken as not on shallow foundations.
TEST_F(Dialogo, FondazioneSuUnPezzoDellaTraveSpezzata)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    const int piani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 0; s <= piani; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            auto nodo = m.GestioneNodi.Elem(s, n);
            nodo.Vincoli = 0;
            nodo.Molle = {};
            nodo.TipoPlinto = 0;
            m.GestioneNodi.Sostituisci(s, n, nodo, 0, true);
        }
    const int t = m.Travi.getNumTraveFF(1, 2, 0);
    ASSERT_GT(t, 0);
    const int primo = m.Travi.Elem(0, t).NumAsta;
    const int secondo = modeleditor::SpezzaAsta(m, 0, primo, {250, 0, 0}).NumAsta;
    ASSERT_GT(secondo, 0);
    EXPECT_FALSE(SoloFondazioniSuperficiali(m));
    auto f = m.EditorTipologie.Tipologia(m.Travi.Elem(0, t).Sezione);
    f.Nome = "Fondazione";
    f.Fondazione = true;
    m.GestioneAste.setTipSezione(0, secondo, m.AggiungiTipologia(f));
    EXPECT_TRUE(SoloFondazioniSuperficiali(m));
}
