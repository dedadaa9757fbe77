// The import of the general report from the five example projects: storeys,
// site, nominal life, use class and the site's hazard at SLV (ag, F0, Tc*
// interpolated by riferimenti/pericolosita_esempi.py from the data folder's
// grid itself), the element families and foundations, the drift limits by
// design code, the import log of a project without a calculation, and each
// example's record saved and read back without loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImmagini.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumPannelli.h"
#include "modules/ovrum/UOvrumListe.h"
#include "checks/contract/URecordControlliStruttura.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Zip.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/URelazione_Disegno.h"
#include "support/cartella_prova.h"

using namespace ovrum;
namespace fs = std::filesystem;

namespace {

// An example project unpacked as the main program keeps it: its working
// files in a folder, the model read from them.
struct TProgetto {
    cartella_prova::TCartellaProva cartella;
    std::unique_ptr<nubrel::TInputMovra> modello = std::make_unique<nubrel::TInputMovra>();
    TCartelleRelazione cartelle;
    explicit TProgetto(const std::string& esempio)
        : cartella(std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + esempio)
    {
        const fs::path mvq = fs::path(MOVRA_SOURCE_DIR) / "examples" / (esempio + ".mvq");
        vantor::ZipEstrai(mvq, cartella.Percorso(), {});
        cartelle = TCartelleRelazione::DaArchivio(cartella / "Archivio.mvq");
        bool conv = false;
        int esito = 0;
        if (!modello->ApriFile(cartelle.NomeFileTempArchivio, false, conv, esito))
            ADD_FAILURE() << esempio << ": " << modello->MessaggioApertura();
        CreaCartellaLavoro(cartelle);
    }
};


} // namespace

namespace {

int Posizione(const TRegistroImportazione& g, const std::string& testo)
{
    for (int i = 1; i <= g.Conteggio; ++i)
        if (g.Testi[static_cast<std::size_t>(i)] == testo)
            return i;
    return -1;
}

} // namespace

struct TCasoEsempio {
    const char* nome;
    int piani;                  // highest storey index
    const char* comune;
    double lat, lon;
    int vita, classeUso;
    double ag, F0, Tc;          // SLV, from the grid by the reference script
    bool pareti, platee, plinti;
};

class ImportaEsempio : public ::testing::TestWithParam<TCasoEsempio> {};

TEST_P(ImportaEsempio, DatiDelProgetto)
{
    const auto& c = GetParam();
    TProgetto p(c.nome);
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione log;
    const auto esito = ImportaDatiModello(*p.modello, p.cartelle, *r, ed, log);
    EXPECT_EQ(r->NumPiani, c.piani);
    EXPECT_EQ(r->DescrGeom.NumeroLiv, c.piani + 1);
    EXPECT_EQ(r->Loc.Comune, c.comune);
    EXPECT_NEAR(r->Loc.Lat, c.lat, 1e-4);
    EXPECT_NEAR(r->Loc.Long, c.lon, 1e-4);
    EXPECT_EQ(r->Vita.Valore, c.vita);
    EXPECT_EQ(r->indiceClasse, c.classeUso);
    EXPECT_EQ(r->Vita.Vita, "Opere Ordinarie") << c.nome;
    EXPECT_EQ(r->ClasseCostr, "II") << c.nome;
    // The drift limit shown is the one the damage check used for the kind
    // of infill (riferimenti/gestori_pannelli.py), not the preferences'
    // own value, which only the infills designed not to be damaged take.
    // The examples are of the 2018 code: brittle infills 5 per mille, the
    // masonry building's plain masonry 2 (the preferences keep 7.50).
    const bool muratura = std::string(c.nome) == "esempio_muratura";
    EXPECT_EQ(r->SLD.DescrValLim, muratura ? "Struttura portante in muratura ordinaria" : "Tamponamenti fragili")
        << c.nome;
    EXPECT_EQ(r->SLD.IndiceTamp, muratura ? "2" : "5") << c.nome;
    EXPECT_EQ(r->SLD.ValLim, r->SLD.IndiceTamp) << c.nome;
    // The members' serviceability limits the checks used, from the
    // examples' check preferences (riferimenti/limiti_esercizio_esempi.py):
    // beams 0.60 fck and 0.80 fyk characteristic, 0.45 fck quasi-permanent,
    // deflection 1/500, cracks 0.4 and 0.3 mm; rafts 0.2 mm characteristic.
    {
        using namespace report;
        const auto& t = r->LimitiSLE[FR_TraveCA];
        EXPECT_FLOAT_EQ(t[0].fck, 0.6f) << c.nome;
        EXPECT_FLOAT_EQ(t[0].fyk, 0.8f) << c.nome;
        EXPECT_FLOAT_EQ(t[0].freccia, 0.002f) << c.nome;
        EXPECT_FLOAT_EQ(t[2].fck, 0.45f) << c.nome;
        EXPECT_FLOAT_EQ(t[1].fessura, 0.4f) << c.nome;
        EXPECT_FLOAT_EQ(t[2].fessura, 0.3f) << c.nome;
        EXPECT_FLOAT_EQ(r->LimitiSLE[FR_PilastroCA][2].fck, 0.45f) << c.nome;
        EXPECT_FLOAT_EQ(r->LimitiSLE[FR_PilastroCA][2].fyk, 0.8f) << c.nome;
        EXPECT_FLOAT_EQ(r->LimitiSLE[FR_Platea][0].fessura, 0.2f) << c.nome;
        // Shown beside their checks.
        TPannelliOvrum q = PannelliIniziali();
        VarToEdit(*r, ed, q);
        EXPECT_EQ(q.Testo("EditEx6"), "0.002") << c.nome;
        EXPECT_EQ(q.Testo("EditEx16"), "0.3") << c.nome;
        EXPECT_EQ(q.Testo("EditEx24"), "0.2") << c.nome;
        EXPECT_EQ(q.Testo("EditEx21"), "0.45") << c.nome;
    }
    const auto slv = LeggiPericolosita(*r, SS_SLV);
    EXPECT_NEAR(slv.ag, c.ag, 5e-5);
    EXPECT_NEAR(slv.F0, c.F0, 5e-4);
    EXPECT_NEAR(slv.TcStar, c.Tc, 5e-5);
    EXPECT_EQ(esito.ElementiPresenti[ER_Pareti], c.pareti);
    EXPECT_EQ(esito.ElementiPresenti[ER_Platee], c.platee);
    EXPECT_EQ(esito.ElementiPresenti[ER_Plinti], c.plinti);
    EXPECT_EQ(r->Elementi, esito.ElementiPresenti);
    EXPECT_EQ(r->GUID, GuidOvrum);
    EXPECT_EQ(r->extArch, "mvq");
    // The pictures in the work folder: each storey's plan for its level,
    // the structure's view for the first axonometric page and the title
    // page, logged in that order between the dimensions and the strata.
    auto dimensioni = [&](const std::string& f) {
        const auto b = report::CaricaBmp(p.cartelle.CartellaLavoro / f);
        int scuri = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) scuri += b.Pixel(x, y) != vantor::clWhite;
        return std::make_tuple(b.Width(), b.Height(), scuri);
    };
    int voce = Posizione(log, "Altezza costruzione");
    ASSERT_GT(voce, 0);
    for (int s = 0; s <= c.piani; ++s) {
        const auto& liv = r->DescrGeom.Liv[static_cast<std::size_t>(s)];
        ASSERT_FALSE(liv.NomeLiv.empty());
        EXPECT_EQ(liv.Immagine, liv.NomeLiv + ".bmp");
        const auto [w, h, scuri] = dimensioni(liv.Immagine);
        EXPECT_EQ(w, 600);
        EXPECT_EQ(h, 600);
        EXPECT_GT(scuri, 100) << c.nome << " " << liv.Immagine;
        EXPECT_EQ(log.Testi[static_cast<std::size_t>(++voce)], "Immagine " + liv.NomeLiv);
    }
    for (const char* t : {"Numero piani", "Immagine 3D per assonometria",
                          "Immagine struttura per l'intestazione della relazione", "Dati della stratigrafia"})
        EXPECT_EQ(log.Testi[static_cast<std::size_t>(++voce)], t) << c.nome;
    // Each soil column under the foundations drawn under its record's name.
    int strati = 0;
    for (const auto& f : fs::directory_iterator(p.cartelle.CartellaLavoro))
        strati += f.path().filename().string().rfind("Stratigrafia ", 0) == 0;
    EXPECT_EQ(strati, esito.ColonneStratigrafiche) << c.nome;
    for (int k = 0; k < esito.ColonneStratigrafiche; ++k) {
        const auto& nome = r->Stratig.Immagine[static_cast<std::size_t>(k)];
        EXPECT_EQ(nome, "Stratigrafia " + std::to_string(k + 1) + ".bmp");
        const auto [w, h, scuri] = dimensioni(nome);
        EXPECT_EQ(w, 600);
        EXPECT_EQ(h, 800);
        EXPECT_GT(scuri, 1000) << nome;
    }
    if (c.plinti)
        EXPECT_GE(esito.ColonneStratigrafiche, 1) << c.nome << ": the footings' soil";
    EXPECT_EQ(r->DescrGeom.NumeroAss, 1);
    EXPECT_EQ(r->DescrGeom.Ass[0].Immagine, "Strutt3D.bmp");
    EXPECT_EQ(r->Imp.Immagine, "Intestazione.bmp");
    EXPECT_EQ(dimensioni("Strutt3D.bmp"), std::make_tuple(600, 600, std::get<2>(dimensioni("Strutt3D.bmp"))));
    EXPECT_GT(std::get<2>(dimensioni("Strutt3D.bmp")), 1000);
    EXPECT_EQ(std::get<0>(dimensioni("Intestazione.bmp")), 326);
    EXPECT_EQ(std::get<1>(dimensioni("Intestazione.bmp")), 290);
    // What each storey's plan draws, against the model: the walls and
    // rafts of the walls example's ground storey, the footings' plinths,
    // the frame's columns and beams.
    {
        report::TDisegnoSoftware d;
        const auto terra = DisegnaPiantaPiano(*p.modello, 0, d, 600, 600);
        const auto primo = DisegnaPiantaPiano(*p.modello, 1, d, 600, 600);
        EXPECT_EQ(terra.Pareti, p.modello->Muri.numElementi(0)) << c.nome;
        EXPECT_EQ(terra.Platee > 0, c.platee) << c.nome;
        EXPECT_EQ(terra.Plinti > 0, c.plinti) << c.nome;
        EXPECT_EQ(primo.Pareti, p.modello->Muri.numElementi(1)) << c.nome;
        EXPECT_EQ(terra.ParetiSopra, p.modello->Muri.numElementi(1)) << c.nome;
        EXPECT_EQ(primo.ParetiSopra, p.modello->Muri.numElementi(2)) << c.nome;
        if (!c.pareti) {
            EXPECT_GT(primo.Pilastri, 0) << c.nome;
            EXPECT_GT(primo.Travi, 0) << c.nome;
        }
    }

    // Saved in the work folder and read back: the same record.
    SalvaFileRelazione(p.cartelle.NomeFileDati, *r, ed);
    auto letto = std::make_unique<TOvrum>();
    TEditoriRelazione edLetti;
    LeggiFileRelazione(p.cartelle.NomeFileDati, *letto, edLetti);
    r->NumNodi = r->NumNodiMaster = r->NumAste = r->NumPiastre = 0;
    r->T1 = 0;
    EXPECT_EQ(r->CoorCom.Conteggio(), 7978);
    r->CoorCom = {};
    r->Tipo = {};
    r->Approccio = false;
    r->SLD.EseguiVerifica = r->SLD.EseguiVerResistenza = false;
    r->SLD.DescrValLim.clear();
    r->SolaiRara_fck = r->SolaiFreq_fck = r->SolaiQPerm_fck = 0;
    r->SolaiRara_fyk = r->SolaiFreq_fyk = r->SolaiQPerm_fyk = 0;
    r->SolaiRara_frecciamax = r->SolaiFreq_frecciamax = r->SolaiQPerm_frecciamax = 0;
    r->SolaiRara_fessmax = r->SolaiFreq_fessmax = r->SolaiQPerm_fessmax = 0;
    letto->SolaiRara_fck = letto->SolaiFreq_fck = letto->SolaiQPerm_fck = 0;
    // The members' serviceability limits the import read are in the file.
    ASSERT_GT(r->LimitiSLE[report::FR_TraveCA][0].freccia, 0.0f) << c.nome;
#define OVRUM_CAMPO(x) EXPECT_TRUE(letto->x == r->x) << c.nome << ": " #x
    OVRUM_CAMPO(Imp); OVRUM_CAMPO(Oggetto); OVRUM_CAMPO(Loc); OVRUM_CAMPO(Sogg); OVRUM_CAMPO(TipoCostr);
    OVRUM_CAMPO(DescrGeom); OVRUM_CAMPO(DescrCarGeo); OVRUM_CAMPO(CarMat); OVRUM_CAMPO(Vita); OVRUM_CAMPO(Azioni);
    OVRUM_CAMPO(SL); OVRUM_CAMPO(InfoCodCalc); OVRUM_CAMPO(Strati); OVRUM_CAMPO(NumCol); OVRUM_CAMPO(BoolFondPres);
    OVRUM_CAMPO(DatiSpettro); OVRUM_CAMPO(Stratig); OVRUM_CAMPO(SLD); OVRUM_CAMPO(AstaF); OVRUM_CAMPO(Muro);
    OVRUM_CAMPO(Pla); OVRUM_CAMPO(LimitiSLE); OVRUM_CAMPO(DatiComb); OVRUM_CAMPO(nomePianoAsta); OVRUM_CAMPO(datiCalcoloQX);
#undef OVRUM_CAMPO
    EXPECT_TRUE(*letto == *r) << c.nome;
    EXPECT_EQ(edLetti, ed);
}

INSTANTIATE_TEST_SUITE_P(
    Esempi, ImportaEsempio,
    ::testing::Values(
        TCasoEsempio{"esempio", 3, "L'Aquila", 42.35, 13.4, 50, 2, 0.26066, 2.3635, 0.34650, false, false, true},
        TCasoEsempio{"esempio_pareti", 2, "Perugia", 43.112, 12.389, 50, 2, 0.18816, 2.4222, 0.30696, true, true, false},
        TCasoEsempio{"esempio_esistente", 2, "L'Aquila", 42.35, 13.4, 50, 2, 0.26066, 2.3635, 0.34650, false, false, false},
        TCasoEsempio{"esempio_muratura", 2, "Foligno", 42.956, 12.703, 50, 2, 0.23081, 2.4063, 0.31286, true, false, false},
        TCasoEsempio{"esempio_plinti", 3, "L'Aquila", 42.35, 13.4, 50, 2, 0.26066, 2.3635, 0.34650, false, false, true}),
    [](const auto& i) { return std::string(i.param.nome); });

// The kind of work and the use class of the model carry the panels'
// item texts into the record; a kind of work outside the list selects no
// item and its text stays empty, so the chapter prints nothing between
// the brackets (a use class outside 1 to 4 the return periods refuse).
TEST(ImportaDatiModello, TestiDiVitaNominaleEClasseDUso)
{
    struct {
        uint8_t tipo, classe;
        const char *opera, *classeTesto;
    } casi[] = {{1, 1, "Opere Provvisorie", "I"}, {2, 3, "Opere Ordinarie", "III"},
                {3, 4, "Grandi Opere", "IV"}, {0, 2, "", "II"}};
    TProgetto p("esempio");
    auto& sito = p.modello->DatiGenModello.StrutturaDatiGenerali.Sito;
    for (const auto& k : casi) {
        sito.TipoCostruzione = k.tipo;
        sito.ClasseUso = k.classe;
        auto r = std::make_unique<TOvrum>();
        TEditoriRelazione ed;
        TRegistroImportazione log;
        ImportaDatiModello(*p.modello, p.cartelle, *r, ed, log);
        EXPECT_EQ(r->Vita.Vita, k.opera) << int(k.tipo);
        EXPECT_EQ(r->ClasseCostr, k.classeTesto) << int(k.classe);
        EXPECT_EQ(r->Vita.indice, k.tipo);
        EXPECT_EQ(r->indiceClasse, k.classe);
    }
}

// A project without a calculation imports everything else and logs the
// two errors of the missing summary and results, in the order the import
// fills the report.
TEST(ImportaRegistro, ProgettoSenzaCalcolo)
{
    TProgetto p("esempio");
    // No municipality: a warning, the rest goes on.
    p.modello->DatiGenModello.StrutturaDatiGenerali.Sito.Comune.clear();
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    ASSERT_GT(g.Conteggio, 60);
    ASSERT_EQ(g.Testi.size(), static_cast<std::size_t>(g.Conteggio) + 1);
    ASSERT_EQ(g.Tipi.size(), g.Testi.size());
    EXPECT_EQ(g.Testi[1], "Normativa");
    EXPECT_EQ(g.Testi[3], "Comune non importato perchè mancante o errato");
    EXPECT_EQ(g.Tipi[3], TSegnalazione::TSeg_Warn);
    const std::string riepilogo =
        "Dati per il \"Riassunto dei Risultati\" non importati! Rifare calcolo e verifiche da Movra";
    const std::string calcolo = "IL CALCOLO NON E' STATO EFFETTUATO! RIFARE IL CALCOLO DA \"Movra\"!";
    const int i16 = Posizione(g, riepilogo), i23 = Posizione(g, calcolo);
    ASSERT_GT(i16, 0);
    EXPECT_EQ(g.Tipi[static_cast<std::size_t>(i16)], TSegnalazione::TSeg_Err);
    EXPECT_EQ(i23, g.Conteggio) << "l'ultima voce";
    EXPECT_EQ(g.Tipi[static_cast<std::size_t>(i23)], TSegnalazione::TSeg_Err);
    // The parties' 23 entries between the province and the construction type.
    EXPECT_EQ(Posizione(g, "Tipologia costruzione") - 4 - 1, 23);
    // The whole log from the construction type on, in the order of the
    // import's steps: the materials in use and the 26 check preferences
    // each by their beginning.
    std::vector<std::string> atteso = {"Tipologia costruzione", "Larghezza costruzione", "Lunghezza costruzione",
                                       "Altezza costruzione"};
    for (int s = 0; s <= r->NumPiani; ++s)
        atteso.push_back("Immagine " + r->DescrGeom.Liv[static_cast<std::size_t>(s)].NomeLiv);
    for (const char* t : {"Numero piani", "Immagine 3D per assonometria",
                          "Immagine struttura per l'intestazione della relazione", "Dati della stratigrafia", "Materiale "})
        atteso.push_back(t);
    for (const char* t : {"Vita Nominale", "Classe d'uso", "Dati Azione sismica"}) atteso.push_back(t);
    atteso.push_back(riepilogo);
    for (int k = 0; k < 26; ++k) atteso.push_back("Preferenze Verifiche ");
    for (const char* t : {"Nome Software e Versione", "Descrizione Software", "Tipo analisi sismica",
                          "Teoria delle verifiche degli elementi", "Combinazioni di carico adottate"})
        atteso.push_back(t);
    atteso.push_back(calcolo);
    std::size_t voce = static_cast<std::size_t>(Posizione(g, "Tipologia costruzione"));
    int materiali = 0;
    for (const auto& a : atteso) {
        ASSERT_LE(voce, static_cast<std::size_t>(g.Conteggio)) << a;
        const auto& t = g.Testi[voce];
        if (a == "Materiale ") {
            for (; voce <= static_cast<std::size_t>(g.Conteggio) && g.Testi[voce].rfind("Materiale ", 0) == 0; ++voce)
                ++materiali;
            continue;
        }
        if (a == "Preferenze Verifiche ")
            EXPECT_EQ(t.rfind(a, 0), 0u) << voce << ": " << t;
        else
            EXPECT_EQ(t, a) << voce;
        ++voce;
    }
    EXPECT_EQ(voce, static_cast<std::size_t>(g.Conteggio) + 1) << "nothing after the results' error";
    EXPECT_GE(materiali, 2) << "the example's concrete and reinforcing steel";
    // Kinds: a missing item's warning, the two errors, the rest imported.
    int errori = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(g.Conteggio); ++i) {
        const auto& t = g.Testi[i];
        const bool errore = t == riepilogo || t == calcolo;
        errori += errore;
        const auto tipo = errore ? TSegnalazione::TSeg_Err
                          : t.find(" non importat") != std::string::npos ? TSegnalazione::TSeg_Warn
                                                                         : TSegnalazione::TSeg_None;
        EXPECT_EQ(g.Tipi[i], tipo) << t;
    }
    EXPECT_EQ(errori, 2);
    EXPECT_FALSE(fs::exists(p.cartelle.CartellaLavoro / "Ovrum.calcolazione"));
    EXPECT_EQ(r->SL, report::TStatiLimite{});
    EXPECT_TRUE(r->Loc.Comune.empty());
    EXPECT_EQ(r->Loc.Lat, 0.0f);
}

// The summary the check run left (its working name + ".Ovrum") reaches the
// record and, saved with the report, the file beside "Archivio.rgc"; one it
// refuses is logged with its reason; a results file that cannot be read is
// the missing calculation's error.
TEST(ImportaRegistro, RiepilogoDelleVerifiche)
{
    TProgetto p("esempio_plinti");
    report::TStatiLimite sl;
    sl.AssegnaVerifica(report::FR_PlintiD, report::SR_SLV, report::VR_CarLim, 1.8f);
    sl.AssegnaVerifica(report::FR_PilastroCA, report::SR_SLV, report::VR_Taglio, 1.2f);
    sl.NumPiani = 3;
    sl.ScriviFile(p.cartella / "Archivio.mvq.Ovrum");
    {
        std::ofstream f(p.cartella / "Archivio.mvq.calcolazione", std::ios::binary);
        f << "non sono risultati";
    }
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    const int i = Posizione(g, "Riassunto dei risultati");
    ASSERT_GT(i, 0);
    EXPECT_EQ(g.Tipi[static_cast<std::size_t>(i)], TSegnalazione::TSeg_None);
    EXPECT_EQ(r->SL, sl);
    EXPECT_EQ(Posizione(g, "IL CALCOLO NON E' STATO EFFETTUATO! RIFARE IL CALCOLO DA \"Movra\"!"), g.Conteggio);
    // The summary's check lists: direct plinths' bearing capacity, the
    // columns' shear at SLV.
    EXPECT_EQ(SpuntaListaVerifiche(r->SL, FL_PlintiDiretti, 0, false), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(SpuntaListaVerifiche(r->SL, FL_CA, TL_Pilastri, false),
              (std::vector<bool>{false, false, true, false, false, false, false}));
    EXPECT_EQ(SpuntaListaVerifiche(r->SL, FL_CA, TL_Pilastri, true), std::vector<bool>(5, false));
    SalvaFileRelazione(p.cartelle.NomeFileDati, *r, ed);
    report::TStatiLimite riletto;
    ASSERT_TRUE(riletto.LeggiFile(FileRiepilogoRelazione(p.cartelle.NomeFileDati)));
    EXPECT_EQ(riletto, sl);

    // A summary the report refuses (damaged, of a layout below version 4,
    // of a newer program): the summary's error, then the reason the
    // reader gives, and no summary in the record.
    std::vector<uint8_t> buono;
    {
        std::ifstream f(p.cartella / "Archivio.mvq.Ovrum", std::ios::binary);
        buono.assign(std::istreambuf_iterator<char>(f), {});
    }
    ASSERT_GT(buono.size(), 8u);
    auto versione = [&](int32_t v) {
        auto b = buono;
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    const struct {
        const char* caso;
        std::vector<uint8_t> file;
        const char* motivo;
    } casi[] = {{"danneggiato", {'x', 'x'}, ""},
                {"versione 3", versione(3), "versione del file non più supportata (3): ripetere le verifiche"},
                {"versione più recente", versione(report::TStatiLimite::Versione + 1),
                 "file scritto da una versione più recente del programma"}};
    for (const auto& k : casi) {
        {
            std::ofstream f(p.cartella / "Archivio.mvq.Ovrum", std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(k.file.data()), static_cast<std::streamsize>(k.file.size()));
        }
        std::string motivo;
        ASSERT_FALSE(report::TStatiLimite{}.LeggiFile(p.cartella / "Archivio.mvq.Ovrum", &motivo)) << k.caso;
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << k.caso << ": " << motivo;
        ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
        const int e = Posizione(g, std::string(TestoRiepilogoNonImportato) + SorgenteMinuscola);
        ASSERT_GT(e, 0) << k.caso;
        EXPECT_EQ(g.Tipi[static_cast<std::size_t>(e)], TSegnalazione::TSeg_Err) << k.caso;
        EXPECT_EQ(g.Testi[static_cast<std::size_t>(e) + 1], motivo) << k.caso;
        EXPECT_EQ(g.Tipi[static_cast<std::size_t>(e) + 1], TSegnalazione::TSeg_Err) << k.caso;
        EXPECT_EQ(r->SL, report::TStatiLimite{}) << k.caso;
    }
}

// The drift limits of the damage-limit panel by design code, and the
// masonry example's limit under both.
TEST(ImportaListe, LimitiDiSpostamentoSLD)
{
    struct { vantor::TNormativa n; std::vector<std::string> codici; } casi[] = {
        {vantor::TNormativa::DM2018, {"5", "7.5", "10", "2", "3"}},
        {vantor::TNormativa::DM2008, {"5", "10", "3", "4"}},
    };
    for (const auto& c : casi) {
        const auto v = VociValoreLimiteSLD(c.n);
        std::vector<std::string> codici;
        for (const auto& x : v) codici.push_back(x.codice);
        EXPECT_EQ(codici, c.codici);
        TProgetto p("esempio_muratura");
        p.modello->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa = c.n;
        auto r = std::make_unique<TOvrum>();
        TEditoriRelazione ed;
        TRegistroImportazione g;
        ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
        EXPECT_EQ(r->normativa, c.n);
        const int i = IndiceValoreLimiteSLD(c.n, r->SLD.IndiceTamp);
        ASSERT_GE(i, 0) << r->SLD.IndiceTamp;
        EXPECT_EQ(v[static_cast<std::size_t>(i)].testo, "Struttura portante in muratura ordinaria");
        EXPECT_EQ(r->tipoStrutt, 2);
    }
    EXPECT_EQ(IndiceValoreLimiteSLD(vantor::TNormativa::DM2008, "7.5"), -1);
}

TEST(ImportaListe, VociDelleListe)
{
    EXPECT_EQ(RiempiListaVerifiche(FL_CA, TL_Travi, false).size(), 6u);
    EXPECT_EQ(RiempiListaVerifiche(FL_CA, TL_Pilastri, true).front(), "Flessione Composta Deviata");
    EXPECT_EQ(RiempiListaVerifiche(FL_Legno, TL_Travi, false).size(), 20u);
    EXPECT_EQ(RiempiListaVerifiche(FL_Legno, TL_Travi, false)[5], "Resistenza normale - Caratteristica");
    EXPECT_EQ(RiempiListaVerifiche(FL_Pali, 0, false),
              (std::vector<std::string>{"Carico", "Instabilità", "PressoFlessione", "Taglio"}));
    EXPECT_TRUE(RiempiListaVerifiche(FL_Acciaio, TL_Travi, true).empty());
    EXPECT_TRUE(RiempiListaVerifiche(6, 1, false).empty());
    // Every list and its ticks have one entry per item.
    report::TStatiLimite sl;
    for (int f : {1, 2, 3, 4, 5, 7, 8, 9})
        for (int t : {1, 2, 3, 4})
            for (bool d : {false, true})
                EXPECT_EQ(RiempiListaVerifiche(f, t, d).size(), SpuntaListaVerifiche(sl, f, t, d).size())
                    << f << " " << t << " " << d;
    const auto legnoB = CaricaTipologieStrutturali(2, 2);
    EXPECT_EQ(legnoB.strutturale.size(), 6u);
    EXPECT_EQ(legnoB.strutturale.front(), "Pannelli di parete incollati con diaframmi incollati");
    EXPECT_EQ(CaricaTipologieStrutturali(2, 1).strutturale.front(), "Pannelli di parete chiodati con diaframmi incollati");
    EXPECT_EQ(CaricaTipologieStrutturali(3, 1).edificio.size(), 3u);
    EXPECT_TRUE(CaricaTipologieStrutturali(4, 1).edificio.empty());
    ASSERT_EQ(VociTipiSolaio().size(), 11u);
    EXPECT_EQ(VociTipiSolaio()[5].testo, "PLASTBAU METAL");
    EXPECT_EQ(VociTipiSolaio()[5].codice, 0);
}

// Cement content by strength (Rck, daN/cm²) and the water at half of it
// in litres: 250 gives 3 q and 150 l, 450 gives 5 q and 250 l, 260 keeps 3.
// The mix is in the entry of the concrete's place (concrete 2: entry 1,
// its tab), not in the first entry of the concretes in use.
TEST(ImportaListe, ImpastiDiDefault)
{
    struct { int rck; const char* cem; const char* acqua; } casi[] = {
        {250, "3", "150"}, {450, "5", "250"}, {260, "3", "150"}, {100, "1.5", "75"}, {650, "6.5", "325"}};
    for (const auto& c : casi) {
        auto r = std::make_unique<TOvrum>();
        vantor2::TEditorMaterialiDialog m;
        m.Cls(2).Rck = c.rck;
        r->UsatoCls[1] = true;
        ValoriDefaultImpasti(*r, m);
        EXPECT_EQ(r->CarMat.Cemento[1], c.cem) << c.rck;
        EXPECT_EQ(r->CarMat.AcquaCongl[1], c.acqua) << c.rck;
        EXPECT_EQ(r->Consistenza[1], "S4");
        EXPECT_EQ(r->CarMat.TipoCemento[1], "42.5");
        EXPECT_EQ(r->CarMat.Cemento[0], "");
    }
}

// Without a model the stored flags; with one, a flag that arrives true
// stays true and the plinths' flags follow the plinth type.
TEST(ImportaListe, ElementiDiFondazioneAlFilo)
{
    auto r = std::make_unique<TOvrum>();
    r->FlagTraveFond = true;
    r->FlagPlintoPali = true;
    bool t = false, p = true, d = true, pa = false;
    CercaElemento(nullptr, *r, 0, 1, t, p, d, pa);
    EXPECT_TRUE(t);
    EXPECT_FALSE(p);
    EXPECT_FALSE(d);
    EXPECT_TRUE(pa);

    TProgetto pr("esempio_plinti");
    const auto& m = *pr.modello;
    int filo = 0;
    for (int f = 1; f <= m.FiliFissi.numFili() && filo == 0; ++f)
        if (m.Plinti.getPlinto(f, 0).Tipo > 0)
            filo = f;
    ASSERT_GT(filo, 0);
    const bool suPali = m.EditorTipologiePlinti.getTipo(m.Plinti.getPlinto(filo, 0).Tipo).Tipo == 1;
    bool t1 = false, p1 = false, d1 = false, pa1 = false;
    CercaElemento(&m, *r, 0, filo, t1, p1, d1, pa1);
    EXPECT_EQ(d1, !suPali);
    EXPECT_EQ(pa1, suPali);
    EXPECT_EQ(r->FlagPlintoDir, d1) << "the record keeps the last result";
    bool t2 = true, p2 = true, d2 = true, pa2 = true;
    CercaElemento(&m, *r, 0, filo, t2, p2, d2, pa2);
    EXPECT_TRUE(t2 && p2 && d2 && pa2);
}

// Two checked panels of one infill type give one entry; a panel whose
// outcome byte is 0 and a type outside the model's table are left out.
TEST(ImportaRegistro, TipiDiTamponamentoVerificati)
{
    TProgetto p("esempio");
    auto& tipi = p.modello->DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    tipi.resize(2);
    tipi[0].Nome = "Laterizio forato";
    tipi[1].Nome = "Blocchi di cls";
    std::vector<uint8_t> dati;
    auto record = [&](int32_t tipo, uint8_t esito) {
        std::vector<uint8_t> r(1687, 0);
        std::memcpy(r.data() + 20, &tipo, 4);
        r.back() = esito;
        dati.insert(dati.end(), r.begin(), r.end());
    };
    record(2, 1);
    record(2, 1);
    record(1, 0);
    record(7, 1);
    {
        std::ofstream f(p.cartella / "Archivio.mvq.Tamponamenti", std::ios::binary);
        f.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
    }
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    EXPECT_EQ(r->SLD.NumTamp, 1);
    EXPECT_EQ(r->SLD.NomeTamp[0], "Blocchi di cls");
}

// The fields the import copies straight from the project: every
// combination coefficient of the model's table, the user actions' names as
// short strings of 12, and the storeys and beam ends of the summary's
// validation tests (a member the storey does not have keeps nodes 0).
TEST(ImportaCampi, CombinazioniNomiEValidazione)
{
    TProgetto p("esempio");
    p.modello->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Azioni.NumAzioniUtente = 2;
        g.Azioni.Nomi[1] = "Vento X";
        g.Azioni.Nomi[2] = "Spinta terre a monte";
    });
    report::TStatiLimite sl;
    sl.datiValid_Trave.Eseguita = true;
    sl.datiValid_Trave.piano = 2;
    sl.datiValid_Pilastro.Eseguita = true;
    sl.datiValid_Pilastro.piano = 1;
    sl.datiValid_Pilastro.MatIndAste = {{}, {1, 2}, {3, 9999}, {1}};
    sl.ScriviFile(p.cartella / "Archivio.mvq.Ovrum");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    const auto& dg = p.modello->DatiGenModello;

    int nonNulli = 0;
    const int azioni = static_cast<int>(dg.GetAzioniValide().size());
    ASSERT_GT(azioni, 3);
    for (int k : {0, 1, 2, 3, 4})
        for (int gr : {0, 1, 2})
            for (int a = 1; a <= azioni; ++a)
                for (int c = 1; c <= dg.GetNumCombinazioniFisse(k) + dg.getNumCombinazioniUtente(k); ++c) {
                    const float v = dg.GetValCombinazione(k, gr, 0, c, a);
                    nonNulli += v != 0;
                    ASSERT_EQ(r->CoeffComb(k, gr, a - 1, c - 1), v) << k << " " << gr << " " << a << " " << c;
                }
    EXPECT_GT(nonNulli, 100);
    // By hand (NTC 2018 Tab. 2.6.I, STR): the first fundamental combination
    // takes the structural permanent loads at γG1 = 1.3 and the leading
    // imposed loads at γQ = 1.5; the fifth, permanent loads only, no
    // imposed load.
    ASSERT_EQ(dg.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    const auto nomi = dg.GetNomiAzioni(0);
    const auto pos = [&](const char* n) {
        return static_cast<int>(std::find(nomi.begin(), nomi.end(), n) - nomi.begin());
    };
    const int g1 = pos("Carichi permanenti"), q = pos("Carichi variabili");
    ASSERT_LT(g1, static_cast<int>(nomi.size()));
    ASSERT_LT(q, static_cast<int>(nomi.size()));
    EXPECT_FLOAT_EQ(r->CoeffComb(0, 0, g1 - 1, 0), 1.3f);
    EXPECT_FLOAT_EQ(r->CoeffComb(0, 0, q - 1, 0), 1.5f);
    EXPECT_FLOAT_EQ(r->CoeffComb(0, 0, q - 1, 4), 0.0f);

    const auto& n = r->nomeUtente.B;
    EXPECT_EQ(n[0], 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&n[1]), 7), "Vento X");
    EXPECT_EQ(n[13], 12);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&n[14]), 12), "Spinta terre");
    EXPECT_EQ(n[26], 0);

    EXPECT_EQ(r->ValTravePiano, Corta(dg.getNomePiano(2), 30));
    EXPECT_EQ(r->ValPilPiano, Corta(dg.getNomePiano(1), 30));
    ASSERT_EQ(r->NodoInTraviConv.size(), 4u);
    ASSERT_EQ(r->NomePianoTraviConv.size(), 4u);
    const auto& aste = p.modello->GestioneAste;
    struct TCaso { std::size_t k, i; int piano, asta; };
    for (const auto& c : {TCaso{1, 0, 1, 1}, TCaso{1, 1, 1, 2}, TCaso{2, 0, 2, 3}, TCaso{3, 0, 3, 1}}) {
        EXPECT_EQ(r->NodoInTraviConv[c.k][c.i], aste.getAsta1(c.piano, c.asta).Filo1) << c.k << " " << c.i;
        EXPECT_EQ(r->NodoFinTraviConv[c.k][c.i], aste.getAsta1(c.piano, c.asta).Filo2) << c.k << " " << c.i;
        EXPECT_EQ(r->NomePianoTraviConv[c.k], Corta(dg.getNomePiano(c.piano), 30));
    }
    EXPECT_EQ(r->NodoInTraviConv[2][1], 0) << "asta che il piano non ha";
    EXPECT_EQ(r->NodoFinTraviConv[2].size(), 2u);
    EXPECT_TRUE(r->NodoInTraviConv[0].empty());
}

// The captions a new report's limit-state panels take, the chapter nodes
// renamed and the two lists of the seismic panel, as the window applies
// them under either code.
TEST(ImportaListe, DidascalieEListeDelleNorme)
{
    struct TCaso { const char* nome; const char* testo; };
    for (const auto& c : {TCaso{"ElemCA_SLU", "SLV - SLD"}, TCaso{"Pali_SLU", "SLV - SLD"}, TCaso{"ElemLeg_SLU", "Verifiche"},
                          TCaso{"ElemMurArm_SLU", "SLV"}, TCaso{"Solai_SLU", "SLV"}, TCaso{"TabSheet78", "SLV"},
                          TCaso{"GroupBox42", "Verifica a Stato Limite di Danno e di Operatività"},
                          TCaso{"GroupBox27", "Elementi in Muratura Armata (SLV)"},
                          TCaso{"GroupBox17", "Classe d'uso e di duttilità"}, TCaso{"Classe", "Classe d'uso"},
                          TCaso{"Label160", "Categoria topografica"}, TCaso{"TabSheet61", ""}, TCaso{"ElemCA_SLE", ""}})
        EXPECT_EQ(Didascalia(c.nome), c.testo) << c.nome;
    std::set<std::string> nomi;
    for (const auto& d : DidascalieStatiLimite())
        EXPECT_TRUE(nomi.insert(d.nome).second) << "due volte: " << d.nome;
    const std::pair<int, const char*> nodi[] = {{19, "SLV - SLD"}, {24, "Verifiche"}, {26, "SLV - SLD"}, {28, "SLV"},
                                                {30, "SLV"}, {33, "SLV - SLD"}, {36, "SLV - SLD"}, {25, ""}, {0, ""}};
    for (const auto& [i, t] : nodi)
        EXPECT_EQ(DidascaliaNodoCapitolo(i), t) << i;
    EXPECT_EQ(VociZonaSismica(), (TVociLista{{"NO", "1", "2", "3", "4"}, 1}));
    EXPECT_EQ(VociCategoriaTopografica(), (TVociLista{{"T1", "T2", "T3", "T4"}, 0}));
}

// The spectrum a new report starts from (ag, F0, Tc* of each limit state)
// and the slabs' service limits, the same under both codes; a spectrum
// already taken from the hazard map stays.
TEST(ImportaListe, ValoriInizialiDelleNorme)
{
    for (auto n : {vantor::TNormativa::DM2008, vantor::TNormativa::DM2018}) {
        auto r = std::make_unique<TOvrum>();
        InizializzaRelazione(*r, n, nullptr);
        ValoriDefaultNormativa(*r);
        InitCompNormativa(*r);
        const struct { TStatoSpettro s; double ag, F0, Tc; } attesi[] = {
            {SS_SLV, 0.188, 2.401, 0.370}, {SS_SLC, 0.252, 2.419, 0.389},
            {SS_SLD, 0.065, 2.359, 0.305}, {SS_SLO, 0.050, 2.348, 0.281}};
        for (const auto& a : attesi) {
            const auto h = LeggiPericolosita(*r, a.s);
            EXPECT_NEAR(h.ag, a.ag, 1e-6) << int(a.s);
            EXPECT_NEAR(h.F0, a.F0, 1e-6) << int(a.s);
            EXPECT_NEAR(h.TcStar, a.Tc, 1e-6) << int(a.s);
        }
        EXPECT_FLOAT_EQ(r->SolaiRara_fck, 0.60f);
        EXPECT_FLOAT_EQ(r->SolaiFreq_fessmax, 0.40f);
        EXPECT_FLOAT_EQ(r->SolaiQPerm_fck, 0.45f);
        EXPECT_FLOAT_EQ(r->SolaiQPerm_fessmax, 0.30f);
        ScriviPericolosita(*r, SS_SLV, {475, 0.26, 2.36, 0.35});
        InitCompNormativa(*r, true);
        EXPECT_NEAR(LeggiPericolosita(*r, SS_SLV).ag, 0.26, 1e-6);
        EXPECT_NEAR(LeggiPericolosita(*r, SS_SLC).ag, 0.252, 1e-6);
    }
}

// The storeys' plans by name: the characters a file name cannot hold
// become "_", and a storey named as one before it keeps a plan of its own,
// its number after the name.
// The regularity in plan the report prints beside the behaviour factors
// is the global checks' finding, read from their record: only a record the
// checks computed for this calculation counts.
TEST(ImportaDatiModello, RegolaritaInPiantaDelleVerifiche)
{
    TProgetto p("esempio");
    const fs::path base = p.cartelle.NomeFileTempArchivio;
    const fs::path file = fs::path(base.string() + checks::SuffissoCtrlStru);
    auto calcolato = [](bool regolare) {
        checks::TdatiStruCA s;
        s.Versione = checks::VersioneCtrlStru;
        s.RegPia.DK.assign(3, {});
        s.RegPia.DM.assign(3, {});
        s.RegPia.DK_Esito_X = s.RegPia.DK_Esito_Y = s.RegPia.DM_Esito_X = s.RegPia.DM_Esito_Y =
            checks::TVetBoolean(3, regolare);
        s.RegPia.Esito = {regolare, true, true, true};
        s.RegPia.EsitoGen = regolare;
        return s;
    };
    checks::TdatiStruCA vuoto;
    vuoto.Versione = checks::VersioneCtrlStru;  // what a run without the check writes
    EXPECT_EQ(RegolaritaPiantaDelleVerifiche(*p.modello, base), -1) << "no record";
    const struct {
        const char* caso;
        checks::TdatiStruCA record;
        bool inCorso;
        int atteso;
    } casi[] = {{"regolare", calcolato(true), false, 1},
                {"non regolare", calcolato(false), false, 0},
                {"controllo non eseguito", vuoto, false, -1},
                {"verifiche interrotte", calcolato(true), true, -1}};
    for (const auto& k : casi) {
        k.record.Salva(file);
        const fs::path marca = fs::path(base.string() + ".VerificheInCorso");
        if (k.inCorso)
            std::ofstream(marca) << "";
        else
            fs::remove(marca);
        EXPECT_EQ(RegolaritaPiantaDelleVerifiche(*p.modello, base), k.atteso) << k.caso;
    }
    fs::remove(fs::path(base.string() + ".VerificheInCorso"));
    // Another layout of the record is not read as the checks' finding.
    {
        auto b = std::vector<uint8_t>();
        std::ifstream f(file, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(f), {});
        f.close();
        ASSERT_GE(b.size(), 4u);
        b[0] = static_cast<uint8_t>(checks::VersioneCtrlStru + 1);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        EXPECT_EQ(RegolaritaPiantaDelleVerifiche(*p.modello, base), -1) << "altra versione";
    }
    // The import takes it; a reopened report keeps the project's.
    calcolato(false).Salva(file);
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    EXPECT_EQ(r->RegolaritaPianta, 0);
    fs::remove(file);
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    EXPECT_EQ(r->RegolaritaPianta, -1);
}

TEST(ImportaDatiModello, PianteDeiPianiPerNome)
{
    TProgetto p("esempio");
    p.modello->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Piani[1].Nome = "P.1/A";
        g.Piani[2].Nome = "Piano tipo";
        g.Piani[3].Nome = "Piano tipo";
    });
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    const struct { int piano; const char* immagine; const char* voce; } casi[] = {
        {1, "P_1_A.bmp", "Immagine P_1_A"}, {2, "Piano tipo.bmp", "Immagine Piano tipo"},
        {3, "Piano tipo_3.bmp", "Immagine Piano tipo_3"}};
    for (const auto& k : casi) {
        EXPECT_EQ(r->DescrGeom.Liv[static_cast<std::size_t>(k.piano)].Immagine, k.immagine);
        EXPECT_TRUE(fs::is_regular_file(p.cartelle.CartellaLavoro / k.immagine)) << k.immagine;
        EXPECT_GT(Posizione(g, k.voce), 0) << k.voce;
    }
    EXPECT_EQ(r->DescrGeom.Liv[1].NomeLiv, "P_1_A");
    EXPECT_EQ(r->DescrGeom.Liv[3].NomeLiv, "Piano tipo");
}

// The reference norms' text an imported report starts from, by code: the
// introduction, eight norms each followed by an empty line, the last one
// the code's decree; lines kept within the report's 73 characters.
TEST(ImportaDatiModello, TestoDelleNormativeDiRiferimento)
{
    TProgetto p("esempio");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione g;
    ImportaDatiModello(*p.modello, p.cartelle, *r, ed, g);
    EXPECT_EQ(r->Normative, TestoNormative(vantor::TNormativa::DM2018));
    auto unite = [](const std::vector<std::string>& l) {
        std::string t;
        for (const auto& s : l) t += s + "\n";
        return t;
    };
    const struct { vantor::TNormativa n; const char* decreto; } casi[] = {
        {vantor::TNormativa::DM2018, "D.M. 17/01/2018:\n"}, {vantor::TNormativa::DM2008, "D.M. 14/01/2008:\n"},
        {vantor::TNormativa::Norm0, "\n"}};
    for (const auto& k : casi) {
        const auto l = TestoNormative(k.n);
        ASSERT_FALSE(l.empty());
        EXPECT_TRUE(l.back().empty());
        for (const auto& s : l) EXPECT_LE(s.size(), 73u) << s;
        const std::string t = unite(l);
        EXPECT_EQ(t.rfind("Tutte le operazioni illustrate nel proseguo, relative all'analisi della", 0), 0u);
        EXPECT_NE(t.find("\n\nNorme Tecniche C.N.R. 10011:\n'Costruzioni di acciaio"), std::string::npos);
        EXPECT_NE(t.find("Regole generali.'\n\n" + std::string(k.decreto) + "'Norme tecniche per le costruzioni.'\n\n"),
                  std::string::npos)
            << t;
        for (const char* n : {"Norme C.N.R. 10024:", "Ordinanza del Presidente del Consiglio 3274 - 08/05/2003:",
                              "Ordinanza del Presidente del Consiglio 3431 - 03/05/2005:",
                              "Norma UNI ENV 1992-1-1: Eurocodice 2:", "Norma UNI ENV 1993-1-1: Eurocodice 3:",
                              "Norma UNI ENV 1998-1-1: Eurocodice 8:"})
            EXPECT_NE(t.find(std::string("\n\n") + n + "\n"), std::string::npos) << n;
    }
}

// The strata step of the import on the plinths example, run again over the
// record: the same text, pages, drawings and columns as the import's. A
// second foundation position on another column of the model adds that
// column once, after the first, with its page and drawing; a position not
// marked as a foundation adds nothing.
TEST(ImportaDatiModello, StratiSottoLeFondazioni)
{
    TProgetto p("esempio_plinti");
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    TRegistroImportazione log;
    const auto esito = ImportaDatiModello(*p.modello, p.cartelle, *r, ed, log);
    ASSERT_GE(esito.ColonneStratigrafiche, 1);
    auto& colonne = *p.modello->ColonneStratigrafiche;
    const auto st = StratiSottoLeFondazioni(*p.modello, p.cartelle, *r);
    EXPECT_EQ(st.Trovate, esito.ColonneStratigrafiche);
    EXPECT_EQ(st.Testo, r->DescrCarGeo);
    EXPECT_EQ(st.Pagine, r->Stratig);
    EXPECT_TRUE(st.Strati == ed.Strati);
    EXPECT_TRUE(st.Colonne == r->Strati);
    EXPECT_EQ(st.Pagine.NColonne, colonne.numColonne()) << "the model's count, as the import keeps it";

    // A second column in the model, under a foundation found after the first.
    vantor2::TColStrato nuova = colonne.getColonna(1);
    nuova.Nome = "Limi";
    const int cs = colonne.aggiungiColonna(nuova);
    int fondazioni = 0;
    std::pair<int, int> ultima{-1, -1}, libera{-1, -1};
    for (int s = 0; s <= r->NumeroPiani; ++s)
        for (int l = 1; l <= r->NumFili; ++l) {
            if (r->BoolFondPres[static_cast<std::size_t>(l)][static_cast<std::size_t>(s)]) {
                ++fondazioni;
                ultima = {l, s};
            } else if (libera.first < 0) {
                libera = {l, s};
            }
        }
    ASSERT_GE(fondazioni, 2) << "a column under two foundations at least";
    r->NumCol[static_cast<std::size_t>(ultima.first)][static_cast<std::size_t>(ultima.second)] = cs;
    if (libera.first >= 0)
        r->NumCol[static_cast<std::size_t>(libera.first)][static_cast<std::size_t>(libera.second)] = cs;
    fs::remove(p.cartelle.CartellaLavoro / ("Stratigrafia " + std::to_string(esito.ColonneStratigrafiche + 1) + ".bmp"));
    const auto due = StratiSottoLeFondazioni(*p.modello, p.cartelle, *r);
    ASSERT_EQ(due.Trovate, esito.ColonneStratigrafiche + 1);
    const auto k = static_cast<std::size_t>(due.Trovate);
    EXPECT_EQ(due.Strati.getColonna(due.Trovate).Nome, "Limi");
    EXPECT_EQ(due.Pagine.Immagine[k - 1], "Stratigrafia " + std::to_string(k) + ".bmp");
    EXPECT_EQ(due.Pagine.IndiceCol[k - 1], static_cast<int32_t>(k - 1));
    EXPECT_TRUE(fs::exists(p.cartelle.CartellaLavoro / due.Pagine.Immagine[k - 1]));
    EXPECT_EQ(std::count(due.Testo.begin(), due.Testo.end(), "Colonna: Limi"), 1);
    EXPECT_EQ(due.Pagine.NColonne, colonne.numColonne());
}

// The strata read again into the report: a page holding a picture attached
// by hand keeps it, the drawn ones and the columns follow the model, the
// geologist stays, the text only when agreed; nothing new, nothing changed.
TEST(ImportaDatiModello, StratiRilettiNellaRelazione)
{
    auto r = std::make_unique<TOvrum>();
    TEditoriRelazione ed;
    r->Stratig.NColonne = 2;
    r->Stratig.IndiceCol = {1, 0, 0};
    r->Stratig.Immagine = {"scavo.bmp", "Stratigrafia 2.bmp", "vecchia.bmp"};
    r->Stratig.DottGeo = "Dott. Rossi";
    r->DescrCarGeo = {"Testo del geologo", ""};
    TStratiFondazioni st;
    st.Testo = {"Dalla Relazione Geologica", "Colonna: Ghiaie", ""};
    st.Pagine.NColonne = 3;
    st.Pagine.IndiceCol = {0, 1, 2};
    st.Pagine.Immagine = {"Stratigrafia 1.bmp", "Stratigrafia 2.bmp", "Stratigrafia 3.bmp"};
    vantor2::TColStrato ghiaie;
    ghiaie.Nome = "Ghiaie";
    st.Strati.aggiungiColonna(ghiaie);
    st.Colonne = st.Strati.Dati();
    st.Trovate = 1;

    EXPECT_TRUE(AggiornaStratiRelazione(*r, ed, st, false));
    EXPECT_EQ(r->Stratig.NColonne, 3);
    EXPECT_EQ(r->Stratig.Immagine[0], "scavo.bmp") << "attached by hand";
    EXPECT_EQ(r->Stratig.Immagine[1], "Stratigrafia 2.bmp");
    EXPECT_EQ(r->Stratig.Immagine[2], "Stratigrafia 3.bmp") << "beyond the old pages: the drawing";
    EXPECT_EQ(r->Stratig.IndiceCol[0], 0);
    EXPECT_EQ(r->Stratig.DottGeo, "Dott. Rossi");
    EXPECT_EQ(r->DescrCarGeo, (std::vector<std::string>{"Testo del geologo", ""}));
    EXPECT_EQ(ed.Strati.numColonne(), 1);
    EXPECT_EQ(ed.Strati.getColonna(1).Nome, "Ghiaie");
    EXPECT_TRUE(r->Strati == st.Colonne);
    EXPECT_FALSE(AggiornaStratiRelazione(*r, ed, st, false)) << "read again, nothing new";
    EXPECT_TRUE(AggiornaStratiRelazione(*r, ed, st, true));
    EXPECT_EQ(r->DescrCarGeo, st.Testo);
    EXPECT_FALSE(AggiornaStratiRelazione(*r, ed, st, true));
    for (const auto& [nome, disegnata] : std::vector<std::pair<std::string, bool>>{
             {"", true}, {"...", true}, {"Stratigrafia 1.bmp", true}, {"Stratigrafia 10.bmp", true},
             {"Stratigrafia .bmp", false}, {"Stratigrafia 1a.bmp", false}, {"Stratigrafia 1.png", false},
             {"scavo.bmp", false}})
        EXPECT_EQ(ImmagineStratiDisegnata(nome), disegnata) << nome;
}
