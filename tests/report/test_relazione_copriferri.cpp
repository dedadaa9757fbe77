// The covers the general data chapter prints: for every family the cover its
// check uses; for the plinths' bodies, piles and sockets, when the general
// data take them from the durability data, the ones the plinths' check lays
// the bars at, with the exposure class; each figure with its source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor2/Materiali.h"
#include "prefs/UCampiPiano.h"
#include "report/UScriviRelazione.h"
#include "report/engine/UStatoRelazione.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

class CopriferriDatiGenerali : public EsempioRelazione {
protected:
    void SetUp() override
    {
        EsempioRelazione::SetUp();
        // One C25/30 plinth type, the model of the plinths' check tests.
        nubrel::CreaPlintoIsolatoEsempio(modello);
        // Checked: the report's scan reads the plinths' records.
        modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 2; });
        report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
        checkdata::PreferenzeVerifiche() = {};
    }
    void TearDown() override
    {
        checkdata::PreferenzeVerifiche() = {};
        EsempioRelazione::TearDown();
    }
    // A check record of the plinth type 1: `T` and `pali` the fields the
    // report's scan reads for plinths and piles (1 and 1: a plinth on piles;
    // 11: a direct footing).
    void ScriviRecordPlinto(int32_t T, uint8_t pali)
    {
        std::vector<char> rec(checkdata::plinto::Dimensione, 0);
        const int32_t tipo = 1;
        std::memcpy(rec.data() + 11, &tipo, sizeof tipo);
        std::memcpy(rec.data() + 56542, &T, sizeof T);
        rec[54767] = static_cast<char>(pali);
        std::ofstream(NomeFileTmpRel + ".Plinti", std::ios::binary).write(rec.data(), static_cast<std::streamsize>(rec.size()));
    }
    // The plinths' cover lines of the general data chapter.
    std::vector<std::string> RigheCopriferri()
    {
        RipristinaAlberoParagrafi();
        for (int id = 0; id < static_cast<int>(NodiAlberoParagrafi.size()); ++id)
            if (id != 23)
                NodiAlberoParagrafi[static_cast<std::size_t>(id)] = 0;
        const fs::path file = cartella / "dati.rtf";
        EXPECT_TRUE(CreaRelazioneSuFile(file).scritto);
        if (const char* k = std::getenv("MOVRA_TIENI_PROVE"); k && *k == '1')
            fs::copy_file(file, fs::path(MOVRA_TEST_TMP) / "copriferri_dati_generali.rtf",
                          fs::copy_options::overwrite_existing);
        std::vector<std::string> righe;
        for (const auto& b : LeggiFileRtf(file).blocchi)
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                if (p->testo.rfind("Copriferro Corpo Plinti", 0) == 0 || p->testo.rfind("Copriferro Pali", 0) == 0)
                    righe.push_back(p->testo);
        return righe;
    }
};

std::string Cm(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f cm", v);
    return b;
}

const std::string Corpo = "Copriferro Corpo Plinti\t\t\t\t: ", Pali = "Copriferro Pali\t\t\t\t\t: ";

TEST_F(CopriferriDatiGenerali, CopriferriDeiPlintiNeiDatiGenerali)
{
    const std::string xc2 = " (dai dati di durabilità, classe di esposizione XC2)";
    const std::string xs3 = " (dai dati di durabilità, classe di esposizione XS3)";
    const std::string nonDisponibili = " (dai dati generali: durabilità non disponibile)";
    struct Caso {
        const char* nome;
        uint8_t classe, durabilita, daDurabilita, daPreferenze, diamPali;
        std::string corpo, pali;
    } casi[] = {
        // The general data's covers, "Copriferro Pali" among them.
        {"dati generali", 2, 1, 0, 0, 0, Cm(5.0), Cm(7.0)},
        // From the durability data: the body's least bar 12 mm, the piles' 16
        // mm, or 32 mm from the plinth preferences.
        {"XC2", 2, 1, 1, 0, 0, Cm(3.5) + xc2, Cm(3.5) + xc2},
        {"XS3", 10, 1, 1, 0, 0, Cm(6.0) + xs3, Cm(6.0) + xs3},
        {"XC2, pali da 32", 2, 1, 1, 0, 32, Cm(3.5) + xc2, Cm(4.2) + xc2},
        // Asked from the durability data with the switch off: the check
        // keeps the general data's, and the line says so.
        {"senza classe", 2, 0, 1, 0, 0, Cm(5.0) + nonDisponibili, Cm(7.0) + nonDisponibili},
        {"dalle preferenze", 2, 0, 0, 1, 0, "Vedi Verifiche Plinti", "Vedi Verifiche Pali di fondazione"},
        {"preferenze e durabilità", 10, 1, 1, 1, 0, Cm(6.0) + xs3, Cm(6.0) + xs3},
    };
    ScriviRecordPlinto(1, 1);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = vantor::TNormativa::DM2018;
            d.Materiali.ClasseEsposizione = c.classe;
            d.Materiali.Durabilita = c.durabilita;
            d.Materiali.CopriferriDaDurabilita = c.daDurabilita;
            d.Materiali.CopriferriDaPreferenze = c.daPreferenze;
            d.Materiali.Copriferri[9] = 5;
            d.Materiali.Copriferri[10] = 7;
        });
        checkdata::PreferenzeVerifiche().Plinti.b[prefs::plinti::Palo_DiamMin] = c.diamPali;
        const auto righe = RigheCopriferri();
        ASSERT_EQ(righe.size(), 2u);
        EXPECT_EQ(righe[0], Corpo + c.corpo);
        EXPECT_EQ(righe[1], Pali + c.pali);
    }
}

// A direct footing has no pile line; the body's line stays.
TEST_F(CopriferriDatiGenerali, PlintoDirettoSenzaRigaDeiPali)
{
    ScriviRecordPlinto(11, 0);
    const auto righe = RigheCopriferri();
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].rfind(Corpo, 0), 0u) << righe[0];
}

} // namespace

namespace {

// Two plinth types of two concretes: the durability covers differ, and the
// line gives the range the check lays the bars in.
TEST_F(CopriferriDatiGenerali, DuePlintiDiDueCalcestruzzi)
{
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(2) = vantor2::MaterClsDaClasse(35, 45); });
    vantor2::TTipologiaPlinti t = modello.EditorTipologiePlinti.getTipo(1);
    t.Nome = "Plinto C35/45";
    t.NumMatCls = 2;
    nubrel::TPlinto pl = modello.Plinti.getPlinto(1, 0);
    pl.Tipo = modello.EditorTipologiePlinti.Aggiungi(t);
    modello.AggiungiFiloFisso(500, 0);
    modello.ImpostaPlinto(2, 0, pl);
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Materiali.ClasseEsposizione = 2;
        d.Materiali.Durabilita = 1;
        d.Materiali.CopriferriDaDurabilita = 1;
    });
    ScriviRecordPlinto(1, 1);
    const auto righe = RigheCopriferri();
    ASSERT_EQ(righe.size(), 2u);
    const std::string xc2 = " cm (dai dati di durabilità, classe di esposizione XC2)";
    char atteso[64];
    std::snprintf(atteso, sizeof atteso, "da %.2f a %.2f", 3.0, 3.5);
    EXPECT_EQ(righe[0], Corpo + atteso + xc2);
    EXPECT_EQ(righe[1], Pali + atteso + xc2);
}

} // namespace

namespace {

// The whole covers block: concrete beams and columns, walls, plates on the ground and
// above it, the sockets, bodies and piles of the plinths, each with the
// cover its check uses and, with the covers asked from the durability data,
// where it comes from. Before the checks the model says what is present
// (the piles too); a floor's line needs its check record.
class BloccoCopriferri : public CopriferriDatiGenerali {
protected:
    void SetUp() override
    {
        CopriferriDatiGenerali::SetUp();
        for (const auto& [x, y] : {std::pair{500.0f, 0.0f}, {500.0f, 500.0f}, {0.0f, 500.0f}})
            modello.AggiungiFiloFisso(x, y);
        modello.InserisciMuro(1, 2, 1, 30, 0, 1);
        // A concrete beam beside the concrete column of line 1.
        modello.InserisciTrave(3, 4, 1, 1);
        auto piastra = [&](int piano, uint8_t platea) {
            const int n = modello.InserisciSolaio(modello.SolaiPlatee, {1, 2, 3, 4}, piano, 0);
            auto s = modello.SolaiPlatee.getMaglia(n, piano);
            s.Spessore = 30;
            s.NumMateriale = 1;
            s.PlateaFondazione = platea;
            modello.SolaiPlatee.Sostituisci(piano, n, s, 0, true);
        };
        piastra(0, 1);
        piastra(1, 0);
        // A plinth on piles with a socket for a precast column, beside the
        // direct footing of line 1.
        vantor2::TTipologiaPlinti t = modello.EditorTipologiePlinti.getTipo(1);
        t.Nome = "Plinto su pali a bicchiere";
        t.Tipo = 1;
        t.Bicchiere = true;
        nubrel::TPlinto pl = modello.Plinti.getPlinto(1, 0);
        pl.Tipo = modello.EditorTipologiePlinti.Aggiungi(t);
        modello.ImpostaPlinto(3, 0, pl);
        modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = vantor::TNormativa::DM2018;
            const float c[10] = {4, 3, 3.5f, 2.5f, 3, 5, 2.5f, 4.5f, 5, 7};
            for (int i = 1; i <= 10; ++i)
                d.Materiali.Copriferri[i] = c[i - 1];
        });
    }
    // Every cover line of the general data chapter.
    std::vector<std::string> Righe()
    {
        RigheCopriferri();
        std::vector<std::string> righe;
        for (const auto& b : LeggiFileRtf(cartella / "dati.rtf").blocchi)
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                if (p->testo.rfind("Copriferro ", 0) == 0)
                    righe.push_back(p->testo);
        return righe;
    }
};

TEST_F(BloccoCopriferri, OgniCopriferroConLaSuaFonte)
{
    const std::string gen = " (dai dati generali)";
    const std::string xs3 = "dai dati di durabilità, classe di esposizione XS3";
    const std::string xc2 = "dai dati di durabilità, classe di esposizione XC2";
    struct Caso {
        const char* nome;
        uint8_t classe, durabilita, daDurabilita, daPreferenze;
        float elevazionePiastre, bicchiere;
        std::vector<std::string> valori;
    } casi[] = {
        // The general data's covers, the plates above the ground at the
        // check's 4 cm for a model that never set theirs; the socket its own.
        {"dati generali", 10, 1, 0, 0, 0, 4.5f,
         {Cm(3), Cm(3.5), Cm(3), Cm(5), Cm(4), Cm(4.5), Cm(5), Cm(7)}},
        {"dati generali, piastre in elevazione", 10, 1, 0, 0, 2.5f, 4.5f,
         {Cm(3), Cm(3.5), Cm(3), Cm(5), Cm(2.5), Cm(4.5), Cm(5), Cm(7)}},
        // A socket never given its cover: the body's, and said so.
        {"bicchiere senza copriferro", 10, 1, 0, 0, 2.5f, 0,
         {Cm(3), Cm(3.5), Cm(3), Cm(5), Cm(2.5), Cm(5) + " (come il corpo del plinto)", Cm(5), Cm(7)}},
        // From the durability data: the plinths from the class, the others
        // the general data's, and said so; the socket the larger of its own
        // and the class's (XS3 6 cm over its 4.5, its 4.5 over XC2's 3.5).
        {"XS3", 10, 1, 1, 0, 2.5f, 4.5f,
         {Cm(3) + gen, Cm(3.5) + gen, Cm(3) + gen, Cm(5) + gen, Cm(2.5) + gen, Cm(6) + " (" + xs3 + ")",
          Cm(6) + " (" + xs3 + ")", Cm(6) + " (" + xs3 + ")"}},
        {"XC2", 2, 1, 1, 0, 2.5f, 4.5f,
         {Cm(3) + gen, Cm(3.5) + gen, Cm(3) + gen, Cm(5) + gen, Cm(2.5) + gen, Cm(4.5) + gen,
          Cm(3.5) + " (" + xc2 + ")", Cm(3.5) + " (" + xc2 + ")"}},
        {"XS3, bicchiere senza copriferro", 10, 1, 1, 0, 2.5f, 0,
         {Cm(3) + gen, Cm(3.5) + gen, Cm(3) + gen, Cm(5) + gen, Cm(2.5) + gen,
          Cm(6) + " (come il corpo del plinto)", Cm(6) + " (" + xs3 + ")", Cm(6) + " (" + xs3 + ")"}},
        // Asked without a class: the general data's, and why.
        {"senza classe", 10, 0, 1, 0, 2.5f, 4.5f,
         {Cm(3) + gen, Cm(3.5) + gen, Cm(3) + gen, Cm(5) + gen, Cm(2.5) + gen,
          Cm(4.5) + " (dai dati generali: durabilità non disponibile)",
          Cm(5) + " (dai dati generali: durabilità non disponibile)",
          Cm(7) + " (dai dati generali: durabilità non disponibile)"}},
        {"dalle preferenze", 10, 1, 0, 1, 2.5f, 4.5f,
         {"Vedi Verifiche Travi di Elevazione in C.A.", "Vedi Verifiche Pilastri in C.A.", "Vedi Verifiche Pareti",
          "Vedi Verifiche Piastre", "Vedi Verifiche Piastre", "Vedi Verifiche Plinti", "Vedi Verifiche Plinti",
          "Vedi Verifiche Pali di fondazione"}},
    };
    const std::string titoli[] = {"Copriferro Travi di Elevazione in C.A.\t\t: ",
                                  "Copriferro Pilastri in C.A.\t\t\t\t: ",
                                  "Copriferro Pareti\t\t\t\t\t: ",
                                  "Copriferro Piastre di Fondazione\t\t\t: ",
                                  "Copriferro Piastre di Elevazione\t\t\t: ",
                                  "Copriferro Bicchiere Plinti\t\t\t\t: ",
                                  Corpo,
                                  Pali};
    // Before the checks: the model's plinths, walls and plates.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoVerifiche = 0; });
    report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.ClasseEsposizione = c.classe;
            d.Materiali.Durabilita = c.durabilita;
            d.Materiali.CopriferriDaDurabilita = c.daDurabilita;
            d.Materiali.CopriferriDaPreferenze = c.daPreferenze;
            d.Materiali.Copriferri[7] = c.elevazionePiastre;
            d.Materiali.Copriferri[8] = c.bicchiere;
        });
        const auto righe = Righe();
        ASSERT_EQ(righe.size(), std::size(titoli));
        for (std::size_t k = 0; k < righe.size(); ++k)
            EXPECT_EQ(righe[k], titoli[k] + c.valori[k]);
    }
}

// After the checks a floor strip's record brings the floors' line, at the
// cover the floors' check takes: the general data's, 2 cm for a model that
// never set it.
TEST_F(BloccoCopriferri, SolaiDopoLeVerifiche)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.TipiSolaio.resize(1);
        d.TipiSolaio[0].Solaio.Tipo = 0;
    });
    report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
    std::vector<char> rec(checkdata::TSolaiTraveContinua::Dimensione, 0);
    rec[16904] = 1;
    rec[16963] = static_cast<char>(checkdata::EV_OK);
    std::ofstream(NomeFileTmpRel + ".SolaiTC", std::ios::binary).write(rec.data(), static_cast<std::streamsize>(rec.size()));
    for (const auto& [solai, daDurabilita, atteso] :
         {std::tuple{2.5f, uint8_t{0}, Cm(2.5)}, {0.0f, uint8_t{0}, Cm(2)}, {2.5f, uint8_t{1}, Cm(2.5) + " (dai dati generali)"}}) {
        SCOPED_TRACE(atteso);
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.Copriferri[4] = solai;
            d.Materiali.CopriferriDaDurabilita = daDurabilita;
        });
        const auto righe = Righe();
        const auto k = std::find_if(righe.begin(), righe.end(), [](const std::string& r) { return r.rfind("Copriferro Solai", 0) == 0; });
        ASSERT_NE(k, righe.end());
        EXPECT_EQ(*k, "Copriferro Solai\t\t\t\t\t: " + atteso);
        // In the order of the block: after the columns, before the walls.
        ASSERT_NE(k, righe.begin());
        EXPECT_EQ(std::prev(k)->rfind("Copriferro Pilastri in C.A.", 0), 0u);
    }
}

} // namespace

namespace {

// Under an assessment an existing concrete's plinths keep the general data's
// covers (their bars lie where they were built) while a new concrete's take
// the class's: the line gives each figure with its source.
TEST_F(CopriferriDatiGenerali, CalcestruzzoEsistenteColSuoCopriferro)
{
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(2) = vantor2::MaterClsDaClasse(25, 30);
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 2, {true, 1.2f, 0.0f});
    });
    vantor2::TTipologiaPlinti t = modello.EditorTipologiePlinti.getTipo(1);
    t.Nome = "Plinto esistente";
    t.NumMatCls = 2;
    nubrel::TPlinto pl = modello.Plinti.getPlinto(1, 0);
    pl.Tipo = modello.EditorTipologiePlinti.Aggiungi(t);
    modello.AggiungiFiloFisso(500, 0);
    modello.ImpostaPlinto(2, 0, pl);
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = vantor::TNormativa::DM2018;
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
        d.Materiali.ClasseEsposizione = 2;
        d.Materiali.Durabilita = 1;
        d.Materiali.CopriferriDaDurabilita = 1;
        d.Materiali.Copriferri[9] = 5;
        d.Materiali.Copriferri[10] = 7;
    });
    report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
    ScriviRecordPlinto(1, 1);
    const auto righe = RigheCopriferri();
    ASSERT_EQ(righe.size(), 2u);
    const std::string xc2 = " (dai dati di durabilità, classe di esposizione XC2); ";
    const std::string esistente = " (dai dati generali: calcestruzzo esistente)";
    EXPECT_EQ(righe[0], Corpo + Cm(3.5) + xc2 + Cm(5) + esistente);
    EXPECT_EQ(righe[1], Pali + Cm(3.5) + xc2 + Cm(7) + esistente);
}

} // namespace

namespace {

// The beams' and the columns' lines come with concrete members of their
// kind only (composite columns with bars in their concrete among them):
// the example building all in concrete, its top storey in steel and timber,
// all of it in steel, or timber, a composite column with and without bars.
class CopriferriMembrature : public EsempioRelazione {
protected:
    // Every cover line of the general data chapter.
    std::vector<std::string> Righe()
    {
        RipristinaAlberoParagrafi();
        for (int id = 0; id < static_cast<int>(NodiAlberoParagrafi.size()); ++id)
            if (id != 23)
                NodiAlberoParagrafi[static_cast<std::size_t>(id)] = 0;
        const fs::path file = cartella / "dati.rtf";
        EXPECT_TRUE(CreaRelazioneSuFile(file).scritto);
        std::vector<std::string> righe;
        for (const auto& b : LeggiFileRtf(file).blocchi)
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
                if (p->testo.rfind("Copriferro ", 0) == 0)
                    righe.push_back(p->testo);
        return righe;
    }
    // Every type of the model turned by `cambia`.
    template <class F>
    void CambiaTipologie(F cambia)
    {
        for (int t = 1; t <= modello.EditorTipologie.numTipologie(); ++t) {
            vantor2::TSezione s = modello.EditorTipologie.Tipologia(t);
            cambia(s);
            modello.EditorTipologie.Modifica(t, s);
        }
    }
};

TEST_F(CopriferriMembrature, SoloPerLeMembratureInCalcestruzzo)
{
    const std::string travi = "Copriferro Travi di Elevazione in C.A.\t\t: " + Cm(3.5);
    const std::string pilastri = "Copriferro Pilastri in C.A.\t\t\t\t: " + Cm(2.5);
    auto acciaio = [](vantor2::TSezione& s) {
        s.Forma = 'I';
        s.TipoMateriale = 2;
        s.D[3] = 0.9f;
        s.D[4] = 1.5f;
    };
    auto composta = [](int barre) {
        return [barre](vantor2::TSezione& s) {
            s.Forma = 'K';
            s.FerriComposta = {barre, 16, 4};
        };
    };
    struct Caso {
        const char* nome;
        std::function<void(nubrel::TInputMovra&)> prepara;
        std::vector<std::string> righe;
    } casi[] = {
        {"calcestruzzo", [](nubrel::TInputMovra&) {}, {travi, pilastri}},
        {"ultimo piano in acciaio e legno",
         [](nubrel::TInputMovra& m) { nubrel::AcciaioLegnoUltimoPianoEsempio(m); }, {travi, pilastri}},
        {"tutto in acciaio", [&](nubrel::TInputMovra&) { CambiaTipologie(acciaio); }, {}},
        {"tutto in legno", [&](nubrel::TInputMovra&) { CambiaTipologie([](vantor2::TSezione& s) { s.TipoMateriale = 3; }); },
         {}},
        // Steel beams on concrete columns, and the other way round.
        {"travi in acciaio",
         [&](nubrel::TInputMovra&) {
             CambiaTipologie([&](vantor2::TSezione& s) { if (s.Nome.rfind("Trave", 0) == 0) acciaio(s); });
         },
         {pilastri}},
        {"pilastri in acciaio",
         [&](nubrel::TInputMovra&) {
             CambiaTipologie([&](vantor2::TSezione& s) { if (s.Nome.rfind("Pilastro", 0) == 0) acciaio(s); });
         },
         {travi}},
        {"pilastri composti con ferri",
         [&](nubrel::TInputMovra&) {
             CambiaTipologie([&](vantor2::TSezione& s) { if (s.Nome.rfind("Pilastro", 0) == 0) composta(8)(s); });
             CambiaTipologie([&](vantor2::TSezione& s) { if (s.Nome.rfind("Trave", 0) == 0) acciaio(s); });
         },
         {pilastri}},
        {"pilastri composti senza ferri",
         [&](nubrel::TInputMovra&) {
             CambiaTipologie([&](vantor2::TSezione& s) { if (s.Nome.rfind("Pilastro", 0) == 0) composta(0)(s); });
             CambiaTipologie([&](vantor2::TSezione& s) { if (s.Nome.rfind("Trave", 0) == 0) acciaio(s); });
         },
         {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        nubrel::CreaEdificioEsempio(modello);
        c.prepara(modello);
        modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Materiali.CopriferriDaPreferenze = 0;
            d.Materiali.CopriferriDaDurabilita = 0;
            d.Materiali.Copriferri[2] = 3.5f;
            d.Materiali.Copriferri[3] = 2.5f;
        });
        report::ImpostaContestoRelazione(modello, nullptr, (cartella / "Archivio.mvq").string(), "esempio");
        std::vector<std::string> righe;
        for (const auto& r : Righe())
            if (r.rfind("Copriferro Travi di Elevazione", 0) == 0 || r.rfind("Copriferro Pilastri", 0) == 0)
                righe.push_back(r);
        EXPECT_EQ(righe, c.righe);
    }
}

} // namespace
