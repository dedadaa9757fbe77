// Check records that are not this model's results are never shown as its
// results. After a check run of the framed, the wall and the plinth examples,
// each family's file is replaced by the file of another project, zeroed,
// cut short and changed by one bit (a table of cases): the family's check
// refuses it with the family's message, the viewer draws the family as not
// checked (no element holds a value) and lists the message, and the result
// windows refuse to read its elements. A folder without stamp (an older
// archive) keeps the whole-file rule and the count against the model's
// check numbering; results of a repeated calculation are stale; a run that
// did not end leaves no check set. The stamp's lines are recomputed by
// riferimenti/timbro_verifiche.py from the files themselves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "esempi_risultati.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace checks;
namespace fs = std::filesystem;
using R = checkdata::TFamigliaRecord;
using S = checkdata::TStatoFamigliaRecord;

namespace {

// The examples calculated and checked by a whole run: 0 the framed
// building, 1 the walls on a raft, 2 the isolated plinth, 3 the framed
// building under another behaviour factor (another project with the same
// elements, whose files are the foreign ones of 0).
esempio_test::TEsempioCalcolato& EsempioTimbro(int quale)
{
    static std::map<int, std::unique_ptr<esempio_test::TEsempioCalcolato>> esempi;
    auto& e = esempi[quale];
    if (e)
        return *e;
    const std::string nome = "timbro_" + std::to_string(quale);
    if (quale == 0 || quale == 1) {
        e = esempio_test::EsempioCondiviso(nome, quale == 1);
    } else if (quale == 2) {
        e = std::make_unique<esempio_test::TEsempioCalcolato>();
        esempio_test::CalcolaModello(*e, nome, esempi_risultati::CreaPlinto);
    } else {
        e = std::make_unique<esempio_test::TEsempioCalcolato>();
        esempio_test::CalcolaModello(*e, nome, [](nubrel::TInputMovra& m) {
            nubrel::CreaEdificioEsempio(m);
            m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 1.5f; });
        });
    }
    if (!e->Riuscito)
        return *e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 2;
    EXPECT_TRUE(mv.Esegui(false));
    return *e;
}

std::vector<uint8_t> Bytes(const fs::path& p) { return vantor::CaricaFile(p); }
void Scrivi(const fs::path& p, const std::vector<uint8_t>& b)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The viewer's loader of a family (none for the drawings' beam lines).
using TCaricatore = void (*)(const std::string&, const TSceltaVisVer&, bool, TDatiVerFamiglia&);
TCaricatore CaricatoreDi(R f)
{
    switch (f) {
    case R::Travi: return CaricaRisultatiTravi;
    case R::Pilastri: return CaricaRisultatiPilastri;
    case R::Pareti: return CaricaRisultatiPareti;
    case R::NodiStru: return CaricaRisultatiNodiStru;
    case R::Platee: return CaricaRisultatiPlatee;
    case R::Solai: return CaricaRisultatiSolai;
    case R::Plinti: return CaricaRisultatiPlinti;
    default: return nullptr;
    }
}

// The result window's reader of the family's first element.
std::function<void(const std::string&, const nubrel::TInputMovra&)> LettoreDi(R f)
{
    switch (f) {
    case R::Travi: return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiCampataRisultati(b, 0, &m); };
    case R::Pilastri: return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiColonnaRisultati(b, 0, &m); };
    case R::Pareti: return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiPareteRisultati(b, 0, &m); };
    case R::NodiStru:
        return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiNodoStruRisultati(b, 0, &m); };
    case R::Platee: return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiPlateaRisultati(b, 0, &m); };
    case R::Solai: return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiStrisciaRisultati(b, 0, &m); };
    case R::Plinti: return [](const std::string& b, const nubrel::TInputMovra& m) { LeggiPlintoRisultati(b, 0, &m); };
    default: return {};
    }
}

std::string ErroreDi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "nessun errore";
}

TSceltaVisVer SceltaEsito(const nubrel::TInputMovra& m)
{
    TSceltaVisVer c;
    c.Verifica = Vis_Esito_Verifiche;
    c.Modello = &m;
    return c;
}

int ConValore(const TDatiVerFamiglia& d)
{
    int n = 0;
    for (const auto& e : d)
        n += e.Pre ? 1 : 0;
    return n;
}

struct TFileCaso {
    int esempio;
    R famiglia;
    const char* suffisso;
    const char* messaggio;
};

// Every family file the three examples hold, with the message that names
// its family.
const std::vector<TFileCaso>& FileCasi()
{
    static const std::vector<TFileCaso> v = {
        {0, R::Travi, ".Campate",
         "Risultati delle verifiche delle travi non validi per questo modello: eseguire di nuovo le verifiche"},
        {0, R::Pilastri, ".Colonne",
         "Risultati delle verifiche dei pilastri non validi per questo modello: eseguire di nuovo le verifiche"},
        {0, R::NodiStru, ".NodiStru",
         "Risultati delle verifiche dei nodi strutturali non validi per questo modello: eseguire di nuovo le "
         "verifiche"},
        {0, R::Solai, ".SolaiTC",
         "Risultati delle verifiche dei solai non validi per questo modello: eseguire di nuovo le verifiche"},
        {0, R::Solai, ".StcRis",
         "Risultati delle verifiche dei solai non validi per questo modello: eseguire di nuovo le verifiche"},
        {0, R::Travate, ".Travate",
         "Risultati delle verifiche delle travate non validi per questo modello: eseguire di nuovo le verifiche"},
        {1, R::Pareti, ".Pareti",
         "Risultati delle verifiche delle pareti non validi per questo modello: eseguire di nuovo le verifiche"},
        {1, R::Platee, ".Platee",
         "Risultati delle verifiche delle platee e piastre non validi per questo modello: eseguire di nuovo le "
         "verifiche"},
        {2, R::Plinti, ".Plinti",
         "Risultati delle verifiche dei plinti e dei pali non validi per questo modello: eseguire di nuovo le "
         "verifiche"},
    };
    return v;
}

enum class TDanno { Estraneo, Azzerato, Troncato, BitInvertito };
const char* NomeDanno(TDanno d)
{
    switch (d) {
    case TDanno::Estraneo: return "file di un altro progetto";
    case TDanno::Azzerato: return "azzerato";
    case TDanno::Troncato: return "troncato";
    case TDanno::BitInvertito: return "un bit invertito";
    }
    return "";
}

// The damaged bytes of `originale`. The foreign ones are those of the same
// file of another project: the framed building under another factor (the
// same elements, other results), else (the floors do not change with the
// factor) the first other example whose file differs; a project without
// the file gives an empty one.
std::vector<uint8_t> Danneggia(TDanno d, const std::vector<uint8_t>& originale, int esempio, const char* suffisso)
{
    auto b = originale;
    switch (d) {
    case TDanno::Estraneo:
        for (int altro : {3, 1, 2, 0}) {
            if (altro == esempio || (esempio == 3 && altro == 0))
                continue;
            const fs::path f = EsempioTimbro(altro).Base + suffisso;
            auto e = fs::exists(f) ? Bytes(f) : std::vector<uint8_t>{};
            if (e != originale)
                return e;
        }
        return {};
    case TDanno::Azzerato: std::fill(b.begin(), b.end(), 0); return b;
    case TDanno::Troncato: b.resize(b.size() / 2); return b;
    case TDanno::BitInvertito: b[b.size() / 2] ^= 0x10; return b;
    }
    return b;
}

} // namespace

// The table: for each family file of the examples and each damage, the
// family's check, the viewer and the result window refuse the records with
// the family's message; with the file as the run left it they show it.
TEST(TimbroVerifiche, FileEstraneiAzzeratiTroncatiOAlteratiRifiutatiConIlMessaggioDellaFamiglia)
{
    for (int k : {0, 1, 2, 3})
        ASSERT_TRUE(EsempioTimbro(k).Riuscito) << k;
    for (const auto& c : FileCasi()) {
        auto& e = EsempioTimbro(c.esempio);
        const fs::path file = e.Base + c.suffisso;
        ASSERT_TRUE(fs::exists(file)) << file;
        const auto originale = Bytes(file);
        ASSERT_FALSE(originale.empty()) << file;
        const auto caricatore = CaricatoreDi(c.famiglia);
        const auto lettore = LettoreDi(c.famiglia);
        // As the run left it: valid, shown, read.
        ASSERT_EQ(checkdata::ControllaFamigliaRecord(e.Base, c.famiglia, &e.Modello).Stato, S::Validi) << file;
        if (caricatore) {
            TDatiVerFamiglia d;
            caricatore(e.Base, SceltaEsito(e.Modello), false, d);
            EXPECT_GT(ConValore(d), 0) << file;
        }
        if (lettore) {
            EXPECT_EQ(ErroreDi([&] { lettore(e.Base, e.Modello); }), "nessun errore") << file;
        }
        for (TDanno danno : {TDanno::Estraneo, TDanno::Azzerato, TDanno::Troncato, TDanno::BitInvertito}) {
            SCOPED_TRACE(std::string(c.suffisso) + ": " + NomeDanno(danno));
            const auto guasto = Danneggia(danno, originale, c.esempio, c.suffisso);
            ASSERT_NE(guasto, originale);
            Scrivi(file, guasto);
            const auto k = checkdata::ControllaFamigliaRecord(e.Base, c.famiglia, &e.Modello);
            EXPECT_EQ(k.Stato, S::NonValidi) << k.Motivo;
            EXPECT_EQ(checkdata::MessaggioControlloRecord(c.famiglia, k), c.messaggio);
            if (caricatore) {
                // The family drawn as not checked: its elements without a value.
                TDatiVerFamiglia d;
                caricatore(e.Base, SceltaEsito(e.Modello), false, d);
                EXPECT_EQ(ConValore(d), 0);
                const auto avvisi = ControllaRecordVisVer(e.Base, &e.Modello);
                EXPECT_NE(std::find(avvisi.begin(), avvisi.end(), c.messaggio), avvisi.end());
            }
            if (lettore) {
                EXPECT_EQ(ErroreDi([&] { lettore(e.Base, e.Modello); }), std::string(c.messaggio) + ".");
            }
            Scrivi(file, originale);
        }
        EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, c.famiglia, &e.Modello).Stato, S::Validi) << file;
    }
    // Nothing said of the families as the run left them.
    for (int k : {0, 1, 2})
        EXPECT_TRUE(ControllaRecordVisVer(EsempioTimbro(k).Base, &EsempioTimbro(k).Modello).empty()) << k;
}

// The whole set of another project (records and stamp, the calculation
// left): of another calculation. The whole set with its calculation: of
// another model.
TEST(TimbroVerifiche, InsiemeDiUnAltroProgettoRifiutato)
{
    auto& e = EsempioTimbro(0);
    auto& altro = EsempioTimbro(3);
    ASSERT_TRUE(e.Riuscito && altro.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "timbro_trapianto";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(e.Base).parent_path()))
        fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / "Archivio").string();
    for (const auto& s : checkdata::SuffissiFileRecordVerifiche())
        if (fs::exists(altro.Base + s))
            fs::copy_file(altro.Base + s, base + s, fs::copy_options::overwrite_existing);
    const auto k = checkdata::ControllaFamigliaRecord(base, R::Pilastri, &e.Modello);
    EXPECT_EQ(k.Stato, S::Obsoleti) << k.Motivo;
    EXPECT_EQ(checkdata::MessaggioControlloRecord(R::Pilastri, k),
              "Risultati delle verifiche dei pilastri precedenti all'ultimo calcolo: eseguire di nuovo le verifiche");
    for (const char* s : {".calcolazione", checkdata::SuffissoTimbroCalcolo})
        fs::copy_file(altro.Base + s, base + s, fs::copy_options::overwrite_existing);
    // Both projects number their elements alike: the model of the walls
    // example stands for a model whose elements are others.
    auto& pareti = EsempioTimbro(1);
    ASSERT_TRUE(pareti.Riuscito);
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(base, R::Pilastri, &altro.Modello).Stato, S::Validi);
    const auto km = checkdata::ControllaFamigliaRecord(base, R::Pilastri, &pareti.Modello);
    EXPECT_EQ(km.Stato, S::NonValidi) << km.Motivo;
    TDatiVerFamiglia d;
    CaricaRisultatiPilastri(base, SceltaEsito(pareti.Modello), false, d);
    EXPECT_EQ(ConValore(d), 0);
}

// An older archive has no stamp: its records are read as before, but a
// typed file that is not whole records, an empty file where the model
// numbers elements, a file of fewer records than the model's elements and
// an indexed file whose record table is zeroed are refused.
TEST(TimbroVerifiche, SenzaTimbroFileTroncatiOVuotiRifiutati)
{
    struct TCaso {
        int esempio;
        R famiglia;
        const char* suffisso;
        std::function<std::vector<uint8_t>(std::vector<uint8_t>)> cambia;
        S atteso;
    };
    const auto meno = [](std::size_t dim) {
        return [dim](std::vector<uint8_t> b) {
            b.resize(b.size() - dim);
            return b;
        };
    };
    const TCaso casi[] = {
        {0, R::Solai, ".SolaiTC", [](std::vector<uint8_t> b) { return b; }, S::Validi},
        {0, R::Solai, ".SolaiTC", meno(100), S::NonValidi},
        {0, R::Solai, ".SolaiTC", meno(checkdata::DescrFamigliaRecord(R::Solai).DimRecord), S::NonValidi},
        {0, R::Solai, ".SolaiTC", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, S::NonValidi},
        {2, R::Plinti, ".Plinti", [](std::vector<uint8_t> b) { return b; }, S::Validi},
        {2, R::Plinti, ".Plinti", meno(1000), S::NonValidi},
        {2, R::Plinti, ".Plinti", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, S::NonValidi},
        {0, R::Pilastri, ".Colonne", [](std::vector<uint8_t> b) { return b; }, S::Validi},
        {0, R::Pilastri, ".Colonne",
         [](std::vector<uint8_t> b) {
             std::fill(b.begin(), b.end(), 0);
             return b;
         },
         S::NonValidi},
        {0, R::Travi, ".Campate",
         [](std::vector<uint8_t> b) {
             b.resize(b.size() / 2);
             return b;
         },
         S::NonValidi},
    };
    for (const auto& c : casi) {
        auto& e = EsempioTimbro(c.esempio);
        ASSERT_TRUE(e.Riuscito);
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / "timbro_senza";
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(fs::path(e.Base).parent_path()))
            fs::copy_file(f.path(), dir / f.path().filename());
        const std::string base = (dir / "Archivio").string();
        fs::remove(base + checkdata::SuffissoTimbroVerifiche);
        Scrivi(base + c.suffisso, c.cambia(Bytes(base + c.suffisso)));
        const auto k = checkdata::ControllaFamigliaRecord(base, c.famiglia, &e.Modello);
        SCOPED_TRACE(std::string(c.suffisso) + " " + k.Motivo);
        EXPECT_FALSE(k.Timbrata);
        EXPECT_EQ(k.Stato, c.atteso);
        TDatiVerFamiglia d;
        CaricatoreDi(c.famiglia)(base, SceltaEsito(e.Modello), false, d);
        if (c.atteso == S::Validi) {
            EXPECT_GT(ConValore(d), 0);
        } else {
            // Not checked: as many elements as the model numbers, none with a value.
            EXPECT_EQ(ConValore(d), 0);
            EXPECT_EQ(static_cast<int64_t>(d.size()) - 1,
                      checkdata::ElementiDelModello(e.Modello, c.famiglia).value_or(-1));
        }
    }
}

// Staleness is the stamp's: a repeated calculation (results without the
// serial the stamp names) leaves every family stale, whatever the files'
// times; the files given back their times in any order change nothing.
TEST(TimbroVerifiche, ObsoletiSoloPerIlTimbroDelCalcolo)
{
    auto& e = EsempioTimbro(0);
    ASSERT_TRUE(e.Riuscito);
    const auto ora = fs::file_time_type::clock::now();
    fs::last_write_time(e.Base + ".calcolazione", ora + std::chrono::hours(1));
    fs::last_write_time(e.Base + ".Colonne", ora - std::chrono::hours(1));
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Pilastri, &e.Modello).Stato, S::Validi);
    {
        esempio_test::TCalcoloRipetuto ripetuto(e.Base, e.Modello);
        for (R f : {R::Travi, R::Pilastri, R::NodiStru, R::Solai})
            EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, f, &e.Modello).Stato, S::Obsoleti);
        TDatiVerFamiglia d;
        CaricaRisultatiPilastri(e.Base, SceltaEsito(e.Modello), false, d);
        EXPECT_EQ(ConValore(d), 0);
        const auto avvisi = ControllaRecordVisVer(e.Base, &e.Modello);
        EXPECT_NE(std::find(avvisi.begin(), avvisi.end(),
                            "Risultati delle verifiche dei pilastri precedenti all'ultimo calcolo: eseguire di nuovo "
                            "le verifiche"),
                  avvisi.end());
    }
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Pilastri, &e.Modello).Stato, S::Validi);
}

// A run under way holds no check set until its stamp: killed before it,
// the folder's records are refused and a recovery leaves them out; a run
// that ended, interrupted by the user, is said to be so.
TEST(TimbroVerifiche, CorsaSenzaTimboFinaleNonEUnInsiemeDiVerifiche)
{
    auto& e = EsempioTimbro(0);
    ASSERT_TRUE(e.Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "timbro_corsa";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(e.Base).parent_path()))
        fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / "Archivio").string();
    EXPECT_EQ(checkdata::InsiemeVerifiche(base), checkdata::TInsiemeVerifiche::Completo);

    // A run starts and is killed before its stamp: the run's first phase
    // wrote some records, the others are those of the generation.
    checkdata::AvviaTimbroVerifiche(base);
    EXPECT_TRUE(fs::exists(base + checkdata::SuffissoVerificheInCorso));
    EXPECT_EQ(checkdata::InsiemeVerifiche(base), checkdata::TInsiemeVerifiche::Incompleto);
    const auto k = checkdata::ControllaFamigliaRecord(base, R::Pilastri, &e.Modello);
    EXPECT_EQ(k.Stato, S::NonValidi);
    TDatiVerFamiglia d;
    CaricaRisultatiPilastri(base, SceltaEsito(e.Modello), false, d);
    EXPECT_EQ(ConValore(d), 0);

    // A run the user stopped ends with its stamp: its records are read, the
    // viewer says the run was interrupted, a recovery leaves them out.
    {
        TMotoreVerifiche mv(e.Modello, base, base + ".calcolazione");
        mv.NumThread = 1;
        mv.DopoElemento = [&](TTipoFaseVerifica, int, const TRisultatoElemento&) { mv.Interrompi = true; };
        EXPECT_FALSE(mv.Esegui(false));
    }
    EXPECT_FALSE(fs::exists(base + checkdata::SuffissoVerificheInCorso));
    const auto ki = checkdata::ControllaFamigliaRecord(base, R::Travi, &e.Modello);
    EXPECT_EQ(ki.Stato, S::Validi);
    EXPECT_FALSE(ki.Completa);
    const auto avvisi = ControllaRecordVisVer(base, &e.Modello);
    EXPECT_NE(std::find(avvisi.begin(), avvisi.end(),
                        "Verifiche interrotte prima della fine: gli elementi non verificati sono in grigio"),
              avvisi.end());
    EXPECT_EQ(checkdata::InsiemeVerifiche(base), checkdata::TInsiemeVerifiche::Incompleto);

    // Without stamp nor marker (an older archive): read as it is.
    fs::remove(base + checkdata::SuffissoTimbroVerifiche);
    EXPECT_EQ(checkdata::InsiemeVerifiche(base), checkdata::TInsiemeVerifiche::SenzaTimbro);
}

// A save from a result window stamps again what it wrote; the re-check of a
// family that was refused is refused too and leaves it refused.
TEST(TimbroVerifiche, SalvataggioDallaFinestraRitimbraSoloIRecordValidi)
{
    auto& e = EsempioTimbro(0);
    ASSERT_TRUE(e.Riuscito);
    const fs::path file = e.Base + ".Colonne";
    const auto originale = Bytes(file);
    auto c = LeggiColonnaRisultati(e.Base, 0, &e.Modello);
    SalvaColonnaRisultati(e.Base, 0, *c);
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Pilastri, &e.Modello).Stato, S::Validi);
    auto guasto = originale;
    guasto[guasto.size() / 2] ^= 1;
    Scrivi(file, guasto);
    EXPECT_NE(ErroreDi([&] { SalvaColonnaRisultati(e.Base, 0, *c); }).find("non validi per questo modello"),
              std::string::npos);
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Pilastri, &e.Modello).Stato, S::NonValidi);
    Scrivi(file, originale);
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Pilastri, &e.Modello).Stato, S::Validi);
}

// The stamp's lines recomputed from the files by the reference script:
// each family file with its size, its record count and its hash.
TEST(TimbroVerifiche, RigheDelTimbroComeDaiFile)
{
    for (int k : {0, 1, 2}) {
        auto& e = EsempioTimbro(k);
        ASSERT_TRUE(e.Riuscito);
        const std::string cmd = std::string("python3 '") + MOVRA_SOURCE_DIR +
                                "/tests/checks/riferimenti/timbro_verifiche.py' '" + e.Base + "' > '" + e.Base +
                                ".riferimento' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << vantor::CaricaFile(e.Base + ".riferimento").data();
        const auto b = vantor::CaricaFile(e.Base + ".riferimento");
        const std::string uscita(b.begin(), b.end());
        EXPECT_EQ(uscita.rfind("OK ", 0), 0u) << uscita;
    }
}

// A family as the run left it is not read again by its readers: the stamp
// knows its files by identity, and a file this process hashed is known by
// the next reader. Bytes changed with the file's write time put back by
// hand are still refused (the time of the change moves), and the same
// bytes put back are valid again, read once.
TEST(TimbroVerifiche, FileComeLiLasciaIlTimbroNonRilettiIlContenutoCambiatoRifiutato)
{
    auto& e = EsempioTimbro(0);
    ASSERT_TRUE(e.Riuscito);
    const fs::path file = e.Base + ".Campate";
    const auto originale = Bytes(file);
    // Past the tick within which a write could leave a file's times as they are.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello).Stato, S::Validi);
    ASSERT_EQ(checkdata::InsiemeVerifiche(e.Base), checkdata::TInsiemeVerifiche::Completo);
    const uint64_t letti = checkdata::ByteLettiPerImpronte();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello).Stato, S::Validi);
        EXPECT_EQ(checkdata::InsiemeVerifiche(e.Base), checkdata::TInsiemeVerifiche::Completo);
    }
    EXPECT_EQ(checkdata::ByteLettiPerImpronte(), letti);

    const auto scrittura = fs::last_write_time(file);
    auto guasto = originale;
    guasto[guasto.size() / 2] ^= 0x10;
    Scrivi(file, guasto);
    fs::last_write_time(file, scrittura);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const auto k = checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello);
    EXPECT_EQ(k.Stato, S::NonValidi) << k.Motivo;
    EXPECT_EQ(checkdata::MessaggioControlloRecord(R::Travi, k),
              "Risultati delle verifiche delle travi non validi per questo modello: eseguire di nuovo le verifiche");

    Scrivi(file, originale);
    fs::last_write_time(file, scrittura);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const uint64_t prima = checkdata::ByteLettiPerImpronte();
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello).Stato, S::Validi);
    EXPECT_EQ(checkdata::ByteLettiPerImpronte() - prima, originale.size());
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello).Stato, S::Validi);
    EXPECT_EQ(checkdata::ByteLettiPerImpronte() - prima, originale.size());
}

// The gate's kept answer (readers ask it before every element) follows the
// rule of the hashes on the times of a file: while a family's file is within
// the tick of the file system's clock, a write in place could leave its
// size and times as they were, so every ask checks the family again and a
// record changed in place is refused at the next ask. The file is held in
// its tick by a write time ahead of the clock, so that nothing hangs on how
// fast the test runs. Past the tick the answer is kept again: the family is
// read once and then no more.
TEST(TimbroVerifiche, PortaNelTicDelFileControllaDiNuovoLaFamiglia)
{
    auto& e = EsempioTimbro(0);
    ASSERT_TRUE(e.Riuscito);
    const fs::path file = e.Base + ".Campate";
    const auto originale = Bytes(file);
    ASSERT_GT(originale.size(), 0u);
    const auto scrittura = fs::last_write_time(file);
    const auto porta = [&] { return checkdata::RecordVerificheDaLeggere(e.Base, R::Travi, &e.Modello); };
    // One byte written over in place: the same inode and size.
    const std::size_t dove = originale.size() / 2;
    const auto scriviByte = [&](uint8_t b) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(dove));
        f.put(static_cast<char>(b));
        ASSERT_TRUE(f.good());
    };
    const auto letti = [](uint64_t da) { return checkdata::ByteLettiPerImpronte() - da; };

    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    ASSERT_TRUE(porta());
    uint64_t da = checkdata::ByteLettiPerImpronte();
    EXPECT_TRUE(porta());
    EXPECT_EQ(letti(da), 0u);

    const auto nelTic = fs::file_time_type::clock::now() + std::chrono::hours(1);
    fs::last_write_time(file, nelTic);
    for (int k = 0; k < 3; ++k) {
        da = checkdata::ByteLettiPerImpronte();
        EXPECT_TRUE(porta()) << k;
        EXPECT_EQ(letti(da), originale.size()) << k;
    }

    scriviByte(static_cast<uint8_t>(originale[dove] ^ 0x10));
    fs::last_write_time(file, nelTic);
    for (int k = 0; k < 2; ++k) {
        try {
            porta();
            ADD_FAILURE() << "record cambiato sul posto letto come valido, " << k;
        } catch (const vantor::EFileDanneggiato& x) {
            EXPECT_EQ(std::string(x.what()), "Risultati delle verifiche delle travi non validi per questo modello: "
                                             "eseguire di nuovo le verifiche.");
        }
    }

    scriviByte(originale[dove]);
    fs::last_write_time(file, nelTic);
    da = checkdata::ByteLettiPerImpronte();
    EXPECT_TRUE(porta());
    EXPECT_TRUE(porta());
    EXPECT_EQ(letti(da), 2 * originale.size());
    ASSERT_EQ(Bytes(file), originale);

    fs::last_write_time(file, scrittura);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    da = checkdata::ByteLettiPerImpronte();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(porta()) << k;
    EXPECT_EQ(letti(da), originale.size());
}

// The model's stamp kept while a reader holds the model unchanged (a sheet
// run): the value made afresh, one per model, kept for as long as a holder
// lives (a change meanwhile is not seen: the holder promises none) and made
// afresh once the last one goes.
TEST(TimbroVerifiche, TimbroDelModelloTenutoMentreIlModelloEFermo)
{
    auto& telaio = EsempioTimbro(0);
    auto& pareti = EsempioTimbro(1);
    ASSERT_TRUE(telaio.Riuscito && pareti.Riuscito);
    const uint64_t t0 = checkdata::TimbroModelloVerifiche(telaio.Modello);
    const uint64_t t1 = checkdata::TimbroModelloVerifiche(pareti.Modello);
    EXPECT_NE(t0, t1);
    int piano = -1, muro = 0;
    for (int s = 0; s <= nubrel::MaxPiani && piano < 0; ++s)
        for (int n = 1; n <= pareti.Modello.Muri.numElementi(s) && piano < 0; ++n)
            if (pareti.Modello.Muri.Elem(s, n).IndiceVerifica != 0)
                piano = s, muro = n;
    ASSERT_GE(piano, 0);
    auto& indice = pareti.Modello.Muri.MutElem(piano, muro).IndiceVerifica;
    const auto originale = indice;
    {
        const checkdata::TModelloFermoVerifiche fermo;
        EXPECT_EQ(checkdata::TimbroModelloVerifiche(telaio.Modello), t0);
        EXPECT_EQ(checkdata::TimbroModelloVerifiche(pareti.Modello), t1);
        indice = originale + 1000;
        {
            const checkdata::TModelloFermoVerifiche dentro;
            EXPECT_EQ(checkdata::TimbroModelloVerifiche(pareti.Modello), t1);
        }
        EXPECT_EQ(checkdata::TimbroModelloVerifiche(pareti.Modello), t1);
    }
    const uint64_t cambiato = checkdata::TimbroModelloVerifiche(pareti.Modello);
    indice = originale;
    EXPECT_NE(cambiato, t1);
    EXPECT_EQ(checkdata::TimbroModelloVerifiche(pareti.Modello), t1);
}

// The stamp a run writes remembers the hashes it makes of the files it has
// just written: the first reader straight after the run (the drawing
// window, the report) reads none of them again.
TEST(TimbroVerifiche, IlPrimoLettoreDopoLaCorsaNonRileggeIFile)
{
    auto& e = EsempioTimbro(2);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    {
        TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.NumThread = 2;
        ASSERT_TRUE(mv.Esegui(false));
    }
    const uint64_t letti = checkdata::ByteLettiPerImpronte();
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Plinti, &e.Modello).Stato, S::Validi);
    for (R f : {R::Pilastri, R::NodiStru})
        EXPECT_NE(checkdata::ControllaFamigliaRecord(e.Base, f, &e.Modello).Stato, S::NonValidi);
    EXPECT_EQ(checkdata::InsiemeVerifiche(e.Base), checkdata::TInsiemeVerifiche::Completo);
    EXPECT_EQ(checkdata::ByteLettiPerImpronte(), letti);
}

// An archive saved before the stamps hashed their files by blocks keeps a
// stamp of version 1 (each file's hash of its bytes in one sequence): its
// families stay valid, and a bit changed in one of them is still refused.
// The stamp of the run rewritten as such a stamp, its check line made
// again; the run's own stamp put back at the end.
TEST(TimbroVerifiche, TimbroDellaVersionePrecedenteLetto)
{
    auto& e = EsempioTimbro(0);
    ASSERT_TRUE(e.Riuscito);
    const fs::path timbro = e.Base + checkdata::SuffissoTimbroVerifiche;
    const auto nuovo = Bytes(timbro);
    const std::string testo(nuovo.begin(), nuovo.end());
    ASSERT_EQ(testo.rfind("MOVRA TIMBRO VERIFICHE 2\n", 0), 0u);
    std::istringstream righe(testo);
    std::string riga, corpo;
    int file = 0;
    while (std::getline(righe, riga)) {
        if (riga.rfind("Controllo ", 0) == 0)
            break;
        if (riga == "MOVRA TIMBRO VERIFICHE 2") {
            riga = "MOVRA TIMBRO VERIFICHE 1";
        } else if (riga.rfind("File ", 0) == 0) {
            std::istringstream c(riga);
            std::string chiave, suffisso, record, byte;
            c >> chiave >> suffisso >> record >> byte;
            char h[17];
            std::snprintf(h, sizeof h, "%016llx",
                          static_cast<unsigned long long>(checkdata::ImprontaFile(e.Base + suffisso)));
            riga = "File " + suffisso + " " + record + " " + byte + " " + h;
            ++file;
        }
        corpo += riga + "\n";
    }
    ASSERT_GT(file, 3);
    const fs::path tmp = e.Base + ".corpo_timbro";
    Scrivi(tmp, std::vector<uint8_t>(corpo.begin(), corpo.end()));
    char h[17];
    std::snprintf(h, sizeof h, "%016llx", static_cast<unsigned long long>(checkdata::ImprontaFile(tmp)));
    fs::remove(tmp);
    const std::string vecchio = corpo + "Controllo " + h + "\n";
    Scrivi(timbro, std::vector<uint8_t>(vecchio.begin(), vecchio.end()));
    struct TRipristino {
        fs::path p;
        std::vector<uint8_t> b;
        ~TRipristino() { Scrivi(p, b); }
    } ripristino{timbro, nuovo};

    for (R f : {R::Travi, R::Pilastri, R::NodiStru, R::Solai})
        EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, f, &e.Modello).Stato, S::Validi) << static_cast<int>(f);
    EXPECT_EQ(checkdata::InsiemeVerifiche(e.Base), checkdata::TInsiemeVerifiche::Completo);

    const fs::path campate = e.Base + ".Campate";
    const auto originale = Bytes(campate);
    auto guasto = originale;
    guasto[guasto.size() / 3] ^= 0x01;
    Scrivi(campate, guasto);
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello).Stato, S::NonValidi);
    Scrivi(campate, originale);
    EXPECT_EQ(checkdata::ControllaFamigliaRecord(e.Base, R::Travi, &e.Modello).Stato, S::Validi);
}

// The block hash of a file of some blocks, its last one short, as the
// reference script makes it from the same bytes (riferimenti/
// timbro_verifiche.py --blocchi); one bit changed in the first, a middle or
// the last block, or at a block's last byte, changes it.
TEST(TimbroVerifiche, ImprontaABlocchiComeIlRiferimento)
{
    auto& e = EsempioTimbro(2);
    ASSERT_TRUE(e.Riuscito);
    const fs::path p = e.Base + ".prova_blocchi";
    std::vector<uint8_t> b(3 * checkdata::DimBloccoImpronta + 12345);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    Scrivi(p, b);
    const uint64_t h = checkdata::ImprontaFileBlocchi(p);
    EXPECT_NE(h, checkdata::ImprontaFile(p));
    const std::string cmd = std::string("python3 '") + MOVRA_SOURCE_DIR +
                            "/tests/checks/riferimenti/timbro_verifiche.py' --blocchi '" + p.string() + "' > '" +
                            p.string() + ".rif' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const auto rif = Bytes(p.string() + ".rif");
    char atteso[18];
    std::snprintf(atteso, sizeof atteso, "%016llx\n", static_cast<unsigned long long>(h));
    EXPECT_EQ(std::string(rif.begin(), rif.end()), atteso); // 4221cee23b592936
    for (std::size_t i : {std::size_t{0}, checkdata::DimBloccoImpronta - 1, 2 * checkdata::DimBloccoImpronta + 7,
                          b.size() - 1}) {
        auto c = b;
        c[i] ^= 0x80;
        Scrivi(p, c);
        EXPECT_NE(checkdata::ImprontaFileBlocchi(p), h) << i;
    }
    fs::remove(p);
    fs::remove(p.string() + ".rif");
}

// The files the generation of the check elements made, as it left them,
// are not read whole again by the run's check before it writes: its lists
// of the spans, columns and joints come from each record's leading fields,
// the same rows as from the whole records. Any change to such a file after
// the generation (the same bytes copied over it, a cut) and it is read
// whole again, as is a file the generation kept; a file cut short is
// refused before anything is written.
TEST(TimbroVerifiche, FileDellaGenerazioneNonRilettiDalControlloDellaCorsa)
{
    auto e = esempio_test::CalcolaEsempio("timbro_fatti");
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    const std::vector<std::string> suffissi = {".Campate", ".Colonne", ".NodiStru"};
    for (const auto& s : suffissi)
        EXPECT_TRUE(checkdata::FileRecordComeFatto(e->Base + s)) << s;

    // The rows as the whole records give them.
    std::map<TFamigliaVerifica, std::vector<std::string>> attese;
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
            c->FileRead(k);
            attese[TFamigliaVerifica::Campate].push_back(std::to_string(k + 1) + ") Imp." + std::to_string(c->Piano) +
                                                        " NodoI " + std::to_string(c->Ni) + " NodoF " +
                                                        std::to_string(c->Nf));
        }
        checkdata::TCampata::FileChiudi();
        checkdata::TColonna::FileApri(false);
        auto p = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
            p->FileRead(k);
            attese[TFamigliaVerifica::Colonne].push_back(std::to_string(k + 1) + ") Imp." + std::to_string(p->Piano) +
                                                        " Pil. " + std::to_string(p->Filo));
        }
        checkdata::TColonna::FileChiudi();
        checkdata::TNodoStru::FileApri(false);
        checkdata::TNodoStru n;
        for (int64_t k = 0; k < checkdata::TNodoStru::FileSize(); ++k) {
            n.FileRead(k);
            attese[TFamigliaVerifica::NodiStru].push_back(std::to_string(k + 1) + ") Imp." + std::to_string(n.Piano) +
                                                         " Filo " + std::to_string(n.Nodo));
        }
        checkdata::TNodoStru::FileChiudi();
    }
    for (const auto& [f, righe] : attese)
        ASSERT_GT(righe.size(), 3u) << static_cast<int>(f);
    for (const auto& s : suffissi) // reading is no change
        EXPECT_TRUE(checkdata::FileRecordComeFatto(e->Base + s)) << s;

    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 3;
    std::mutex m;
    std::map<TFamigliaVerifica, std::vector<std::string>> viste;
    mv.DopoElemento = [&](TTipoFaseVerifica fase, int, const TRisultatoElemento&) {
        std::lock_guard<std::mutex> l(m);
        const TFamigliaVerifica f = FamigliaDellaFase(fase);
        if (attese.count(f) > 0 && viste.count(f) == 0)
            viste[f] = mv.ElencoElementiDaVerificare;
    };
    ASSERT_TRUE(mv.Esegui(false));
    EXPECT_EQ(viste, attese);
    // The run rewrote them: no longer as the generation made them.
    for (const auto& s : suffissi)
        EXPECT_FALSE(checkdata::FileRecordComeFatto(e->Base + s)) << s;

    // A generation that keeps the checked files (they hold the outcomes)
    // made none of them: they are read whole.
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    for (const auto& s : suffissi)
        EXPECT_FALSE(checkdata::FileRecordComeFatto(e->Base + s)) << s;

    // Made again (the check files gone, as after a calculation), then the
    // same bytes copied over the span file: read whole.
    for (const auto& s : checkdata::SuffissiFileRecordVerifiche())
        fs::remove(e->Base + s);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    const fs::path campate = e->Base + ".Campate";
    ASSERT_TRUE(checkdata::FileRecordComeFatto(campate));
    const auto originale = Bytes(campate);
    Scrivi(campate, originale);
    EXPECT_FALSE(checkdata::FileRecordComeFatto(campate));
    EXPECT_TRUE(checkdata::FileRecordComeFatto(e->Base + ".Colonne"));
    // Cut inside its last record: refused before the run writes a byte.
    Scrivi(campate, std::vector<uint8_t>(originale.begin(), originale.end() - 100));
    const auto colonne = Bytes(e->Base + ".Colonne");
    TMotoreVerifiche cut(e->Modello, e->Base, e->Base + ".calcolazione");
    cut.NumThread = 3;
    const std::string errore = ErroreDi([&] { cut.Esegui(false); });
    EXPECT_NE(errore.find("File di verifica danneggiato: \"Archivio.Campate\""), std::string::npos) << errore;
    EXPECT_EQ(Bytes(e->Base + ".Colonne"), colonne);
}
