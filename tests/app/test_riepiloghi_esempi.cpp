// The example archives as end-to-end tests: the summary of each one's run
// (linear calculation, global checks, the whole check run with the
// program's checkers: one line per checked element with its outcome and
// least safety factor) against the summary stored in tests/app/golden.
// Texts must match exactly, numbers within a relative 1e-3; the differing
// lines are reported.
//
// MOVRA_AGGIORNA_RIEPILOGHI=1 rewrites the stored summaries instead of
// comparing (after a change of results that was meant: read the diff of
// tests/app/golden before committing it).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/tools/URiepilogoEsempio.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "platform/nubrel/Inputmovra.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> RigheTesto(const std::string& t)
{
    std::vector<std::string> r;
    std::istringstream s(t);
    for (std::string l; std::getline(s, l);)
        r.push_back(l);
    return r;
}

// A line cut into its texts and its numbers, in order.
struct TPezziRiga {
    std::vector<std::string> Testi;
    std::vector<double> Numeri;
};
TPezziRiga Pezzi(const std::string& riga)
{
    static const std::regex numero(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    TPezziRiga p;
    std::size_t a = 0;
    for (auto it = std::sregex_iterator(riga.begin(), riga.end(), numero); it != std::sregex_iterator(); ++it) {
        p.Testi.push_back(riga.substr(a, static_cast<std::size_t>(it->position()) - a));
        p.Numeri.push_back(std::strtod(it->str().c_str(), nullptr));
        a = static_cast<std::size_t>(it->position() + it->length());
    }
    p.Testi.push_back(riga.substr(a));
    return p;
}

bool NumeriUguali(double a, double b)
{
    return std::fabs(a - b) <= 1e-3 * std::max(std::fabs(a), std::fabs(b)) || std::fabs(a - b) < 1e-12;
}

bool RigheUguali(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    const TPezziRiga pa = Pezzi(a), pb = Pezzi(b);
    if (pa.Testi != pb.Testi || pa.Numeri.size() != pb.Numeri.size())
        return false;
    for (std::size_t i = 0; i < pa.Numeri.size(); ++i)
        if (!NumeriUguali(pa.Numeri[i], pb.Numeri[i]))
            return false;
    return true;
}

// The differing lines, as a list for the failure message: each line of
// the stored summary against the one of the run (empty when equal).
std::string Differenze(const std::vector<std::string>& attese, const std::vector<std::string>& ottenute)
{
    std::ostringstream s;
    int n = 0;
    for (std::size_t i = 0; i < std::max(attese.size(), ottenute.size()); ++i) {
        const std::string* a = i < attese.size() ? &attese[i] : nullptr;
        const std::string* o = i < ottenute.size() ? &ottenute[i] : nullptr;
        if (a && o && RigheUguali(*a, *o))
            continue;
        if (++n > 40) {
            s << "...\n";
            break;
        }
        s << "riga " << i + 1 << ":\n  attesa:   " << (a ? *a : "(assente)") << "\n  ottenuta: " << (o ? *o : "(assente)")
          << "\n";
    }
    return s.str();
}

} // namespace

class RiepiloghiEsempi : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("riepiloghi-esempi-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
    }
    void TearDown() override { fs::remove_all(radice); }
    fs::path radice;
    // The example's check preferences, read as the program reads them.
    TGuardiaPreferenzeVerifiche guardiaPreferenze;
};

TEST(RiepiloghiConfronto, NumeriEntroLaTolleranzaTestiEsatti)
{
    EXPECT_TRUE(RigheUguali("elemento | Colonne | 3 | Piano 1 | V | 1.234", "elemento | Colonne | 3 | Piano 1 | V | 1.2345"));
    EXPECT_FALSE(RigheUguali("elemento | Colonne | 3 | Piano 1 | V | 1.234", "elemento | Colonne | 3 | Piano 1 | V | 1.236"));
    EXPECT_FALSE(RigheUguali("elemento | Colonne | 3 | Piano 1 | V | 1.234", "elemento | Colonne | 3 | Piano 1 | NV | 1.234"));
    EXPECT_FALSE(RigheUguali("elemento | Colonne | 3 | x | V | -", "elemento | Colonne | 3 | x | V | 0.5"));
    EXPECT_TRUE(RigheUguali("periodi SLV | T1 0.5 | T2 1e-05", "periodi SLV | T1 0.50001 | T2 1.00001e-05"));
    EXPECT_EQ(app::NumeroRiepilogo(-0.0), "0");
    EXPECT_EQ(app::NumeroRiepilogo(1.23456), "1.235");
}

// An element line prints the shear factors of the stirrup blocks beside the
// checks' "S" rows, and takes them into the least factor: a shear block
// below the bending factor decides the element's figure.
TEST(RiepiloghiConfronto, TaglioDelleStaffeNeiCoefficienti)
{
    checks::TRisultatiElemento r;
    const int slv = r.Aggiungi(-1, "Slv");
    const int fl = r.Aggiungi(slv, "Flessione Composta");
    r.Aggiungi(fl, "S", "   2.10");
    const int tg = r.Aggiungi(slv, "Taglio");
    const int b1 = r.Aggiungi(tg, "Blocco 1");
    r.Aggiungi(b1, "Vsdxy [daN]", "  1234.00");
    r.Aggiungi(b1, "Sxy", "   1.52");
    r.Aggiungi(b1, "Sxz", "   3.05");
    const int b2 = r.Aggiungi(tg, "Blocco 2");
    r.Aggiungi(b2, "Sxy", "      -");
    r.Aggiungi(tg, "Esito", "   1.52");
    EXPECT_EQ(app::CoefficientiRisultati(r),
              "1.52 | Slv/Flessione Composta 2.1 | Slv/Taglio/Blocco 1/Sxy 1.52 | Slv/Taglio/Blocco 1/Sxz 3.05");
    checks::TRisultatiElemento vuoto;
    vuoto.Aggiungi(-1, "Slv");
    EXPECT_EQ(app::CoefficientiRisultati(vuoto), "-");
}

TEST_P(RiepiloghiEsempi, ComeIlRiepilogoSalvato)
{
    const std::string nome = GetParam();
    const fs::path archivio = fs::path(MOVRA_SOURCE_DIR) / "examples" / nome;
    const fs::path salvato =
        fs::path(MOVRA_SOURCE_DIR) / "tests" / "app" / "golden" / (fs::path(nome).stem().string() + ".txt");
    std::string testo;
    ASSERT_NO_THROW(testo = app::RiepilogoEsempio(archivio, radice)) << nome;
    ASSERT_FALSE(testo.empty());
    if (const char* a = std::getenv("MOVRA_AGGIORNA_RIEPILOGHI"); a && std::string(a) == "1") {
        std::ofstream f(salvato, std::ios::binary);
        f << testo;
        ASSERT_TRUE(f.flush()) << salvato;
        GTEST_SKIP() << "riepilogo riscritto: " << salvato;
    }
    std::ifstream f(salvato, std::ios::binary);
    ASSERT_TRUE(f) << "manca il riepilogo salvato " << salvato << " (MOVRA_AGGIORNA_RIEPILOGHI=1 lo scrive)";
    std::ostringstream o;
    o << f.rdbuf();
    const std::string diff = Differenze(RigheTesto(o.str()), RigheTesto(testo));
    EXPECT_TRUE(diff.empty()) << nome << " diverso dal riepilogo salvato:\n" << diff;
}

// The program runs one check after another in one process: a project
// checked twice, and again after another project, gives the same summary
// to the last digit and the same files, byte for byte. What a run or a
// project leaves behind in the process never reaches the next run.
TEST(RiepiloghiRipetuti, StessoProgettoDueVolteEDopoUnAltro)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("riepiloghi-ripetuti-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    const fs::path esempi = fs::path(MOVRA_SOURCE_DIR) / "examples";
    // The files of the working folder as the run left them.
    using TCartella = std::map<std::string, std::vector<uint8_t>>;
    auto corsa = [&](const char* archivio, const char* cartella, TCartella& file) {
        return app::RiepilogoEsempio(esempi / archivio, radice / cartella, [&file](app::TProgettoVerificato& p) {
            for (const auto& e : fs::directory_iterator(fs::path(p.Base).parent_path()))
                if (e.is_regular_file())
                    file[e.path().filename().string()] = vantor::CaricaFile(e.path());
        });
    };
    std::string primo, secondo, altro, ultimo;
    TCartella filePrimo, fileSecondo, fileAltro, fileUltimo;
    ASSERT_NO_THROW(primo = corsa("esempio_plinti.mvq", "a", filePrimo));
    // Opened again in the same folder and checked again.
    ASSERT_NO_THROW(secondo = corsa("esempio_plinti.mvq", "a", fileSecondo));
    ASSERT_NO_THROW(altro = corsa("esempio_esistente.mvq", "b", fileAltro));
    ASSERT_NO_THROW(ultimo = corsa("esempio_plinti.mvq", "c", fileUltimo));
    ASSERT_NE(primo.find("elemento | "), std::string::npos);
    EXPECT_NE(altro, primo);
    EXPECT_EQ(secondo, primo) << Differenze(RigheTesto(primo), RigheTesto(secondo));
    EXPECT_EQ(ultimo, primo) << Differenze(RigheTesto(primo), RigheTesto(ultimo));
    ASSERT_TRUE(filePrimo.count("Archivio.mvq.Plinti"));
    for (const TCartella* f : {&fileSecondo, &fileUltimo}) {
        EXPECT_EQ(f->size(), filePrimo.size());
        for (const auto& [nome, byte] : filePrimo)
            EXPECT_TRUE(f->count(nome) && f->at(nome) == byte) << nome;
    }
}

// The command-line road checks a building's steel nodes as the program
// does: for its run it installs the joints module's check of their stored
// joints (nothing installed it before), and gives back what was installed;
// a caller's own check is the one the run uses.
TEST(RiepiloghiRipetuti, NodiInAcciaioVerificatiDallaCorsa)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("riepiloghi-nodi-acciaio-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    using TFunzione = checks::TEsitoUnioniNodoPGA (*)(const checks::TRichiestaUnioniNodoPGA&);
    const auto delModulo = [] {
        const auto* f = checks::VerificatoreUnioniAcciaioPGA().target<TFunzione>();
        return f && *f == &udf::VerificaUnioniAcciaioPGA;
    };
    ASSERT_FALSE(checks::VerificatoreUnioniAcciaioPGA());
    const fs::path archivio = fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_esistente.mvq";
    struct Caso {
        const char* cartella;
        bool propria;
    };
    for (const Caso c : {Caso{"modulo", false}, Caso{"propria", true}}) {
        SCOPED_TRACE(c.cartella);
        if (c.propria)
            checks::ImpostaVerificatoreUnioniAcciaioPGA(
                [](const checks::TRichiestaUnioniNodoPGA&) { return checks::TEsitoUnioniNodoPGA{}; });
        bool installata = false, modulo = false, fuori = false;
        ASSERT_NO_THROW(app::RiepilogoEsempio(archivio, radice / c.cartella, [&](app::TProgettoVerificato&) {
            installata = static_cast<bool>(checks::VerificatoreUnioniAcciaioPGA());
            modulo = delModulo();
            fuori = static_cast<bool>(checks::UnioniAcciaioFuoriDaiNodiPGA());
        }));
        EXPECT_TRUE(installata);
        EXPECT_EQ(modulo, !c.propria);
        EXPECT_EQ(fuori, !c.propria);
        // Given back as it was.
        EXPECT_EQ(static_cast<bool>(checks::VerificatoreUnioniAcciaioPGA()), c.propria);
        EXPECT_FALSE(delModulo());
        EXPECT_FALSE(checks::UnioniAcciaioFuoriDaiNodiPGA());
        checks::ImpostaVerificatoreUnioniAcciaioPGA({});
    }
}

// The existing example given, at its top storey, an HE 200 B column on
// line 1 and an IPE 300 beam 1-2 of S275 (its steel node at the column's
// head), calculated and checked by the command-line road; the joints
// module designs the steel joints on that run's results and stores them;
// the road run again checks the steel node on its stored joints: the node's
// record holds the joints' block (checked, ratio above 0), as the program
// checks it.
TEST(RiepiloghiRipetuti, NodoInAcciaioVerificatoSulleUnioniSalvate)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("riepiloghi-unioni-acciaio-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    ASSERT_FALSE(checks::VerificatoreUnioniAcciaioPGA());
    const auto nodiAcciaio = [](const std::string& base) {
        checkdata::ImpostaNomeFileTmp(base);
        std::vector<checkdata::TNodoStru> v;
        checkdata::TNodoStru::FileApri(false);
        auto n = std::make_unique<checkdata::TNodoStru>();
        for (int64_t i = 0; i < checkdata::TNodoStru::FileSize(); ++i) {
            n->FileRead(i);
            if (n->Mater() == checkdata::MatAcciaio)
                v.push_back(*n);
        }
        checkdata::TNodoStru::FileChiudi();
        return v;
    };
    int progettate = 0;
    std::vector<int32_t> nodiUnioni;
    std::vector<checkdata::TNodoStru> prima, dopo;
    const auto corse = app::RiepiloghiCorseRipetute(
        fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_esistente.mvq", radice, 3,
        [&](app::TProgettoVerificato& p, int k) {
            auto& m = p.Modello;
            if (k == 1) {
                m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
                    auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
                    s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
                    s.PesoSpecifico = 7850;
                });
                const auto profilo = [](const std::string& nome, float b, float h, float tw, float tf) {
                    vantor2::TSezione s;
                    s.Forma = static_cast<uint8_t>('I');
                    s.Nome = nome;
                    s.TipoMateriale = 2;
                    s.NumMateriale = 1;
                    s.D[1] = b, s.D[2] = h, s.D[3] = tw, s.D[4] = tf;
                    return s;
                };
                const int he = m.AggiungiTipologia(profilo("HE 200 B", 20, 20, 0.9f, 1.5f));
                const int ipe = m.AggiungiTipologia(profilo("IPE 300", 15, 30, 0.71f, 1.07f));
                const int piano = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
                for (int n = 1; n <= m.GestioneAste.numElementi(piano); ++n) {
                    const auto a = m.GestioneAste.getAsta1(piano, n);
                    if (a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Filo1 == 1)
                        m.ImpostaSezioneAsta(piano, n, he, false);
                    else if (a.TipoAsta != nubrel::TTipoAsta::Pilastro && a.Filo1 == 1 && a.Filo2 == 2)
                        m.ImpostaSezioneAsta(piano, n, ipe, false);
                }
                m.SvuotaStoria();
            } else if (k == 2) {
                prima = nodiAcciaio(p.Base);
                corlin::TVetDatiInviluppo definizioni;
                m.DatiGenModello.getDatiInviluppi(definizioni);
                corlin::TPreparaDatiInviluppo inviluppo;
                inviluppo.inizializza(definizioni, &p.Calcolo);
                udf::TUdf_Dati d(fs::path{}, p.Base, &m, &p.Calcolo, &inviluppo);
                d.ImportaSezioni();
                d.LeggeArchivio(true);
                progettate = udf::UDF_Elaborazione(d).Progettati;
                for (int32_t n = 1; n <= d.NumNodi; ++n)
                    if (d.SeNodoConUnione(n))
                        nodiUnioni.push_back(d.Nodo(n).Num_NodoSef);
                EXPECT_TRUE(udf::SalvaUnioni(d, udf::PercorsoFileUnioni(p.Base)));
            } else {
                dopo = nodiAcciaio(p.Base);
            }
        });
    ASSERT_EQ(corse.size(), 3u);
    ASSERT_GT(progettate, 0);
    ASSERT_FALSE(nodiUnioni.empty());
    // Before the joints were stored, no steel node was checked.
    ASSERT_FALSE(prima.empty());
    for (const auto& n : prima)
        EXPECT_FALSE(n.Confinamento_Slu.Eseguita) << n.IndSef;
    int verificati = 0;
    for (const auto& n : dopo) {
        if (std::find(nodiUnioni.begin(), nodiUnioni.end(), n.IndSef) == nodiUnioni.end())
            continue;
        SCOPED_TRACE(n.IndSef);
        if (!n.Confinamento_Slu.Eseguita)
            continue;
        ++verificati;
        const float rapporto = +n.Confinamento_Slu.CoeffSic_X;
        EXPECT_GT(rapporto, 0.0f);
        EXPECT_GE(+n.Confinamento_Slu.NumPilColl, 1);
        EXPECT_EQ(+n.EsitoVerifica, rapporto <= 1 ? +checkdata::EV_OK : +checkdata::EV_KO);
    }
    EXPECT_GE(verificati, 1);
    // The road gave back the check it installed.
    EXPECT_FALSE(checks::VerificatoreUnioniAcciaioPGA());
}

namespace {

// Every check number the check preparation writes on the model, read field
// by field: members, walls, nodes (joint, footing), floor bays, rafts and
// vaults (strip, raft), loads (balcony, infill). With how many are set.
std::vector<int32_t> NumeriVerifica(const nubrel::TInputMovra& m, int& posti)
{
    std::vector<int32_t> v;
    const auto metti = [&](int32_t x) {
        v.push_back(x);
        posti += x != 0;
    };
    for (const auto& p : m.GestioneAste.Dati())
        for (const auto& e : p)
            metti(e.Asta.IndiceVerifica);
    for (const auto& p : m.Muri.Dati())
        for (const auto& e : p)
            metti(e.IndiceVerifica);
    for (const auto& p : m.GestioneNodi.Dati())
        for (const auto& e : p)
            metti(e.IndiceVer), metti(e.IndiceVerPlinto);
    for (const nubrel::TSolai* s : {&m.SolaiMaglie, &m.SolaiPlatee, &m.Volte})
        for (const auto& p : s->Dati())
            for (const auto& e : p)
                metti(e.NumStc), metti(e.NumPlat);
    for (const auto& p : m.Carichi.Dati())
        for (const auto& e : p)
            metti(e.IndiceVerifica), metti(e.IndiceVerificaMuro);
    return v;
}

} // namespace

// A calculation that fails or is stopped gives the results before it back,
// and with them their check files: the check numbers its preparation
// cleared on the model come back too, every one, so that the checks, the
// result windows and the report find each element's record again (the
// frame example's floor bays lost their strips: 12 bays of 12 counted as
// "senza striscia di verifica" and not checked on the next check run).
TEST(RiepiloghiRipetuti, CalcoloNonRiuscitoRestituisceINumeriDelleVerifiche)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("numeri-verifica-" + std::to_string(::getpid()));
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    for (const char* archivio : {"esempio.mvq", "esempio_pareti.mvq"}) {
        SCOPED_TRACE(archivio);
        app::RiepilogoEsempio(fs::path(MOVRA_SOURCE_DIR) / "examples" / archivio, radice / archivio,
                              [&](app::TProgettoVerificato& p) {
                                  nubrel::TInputMovra& m = p.Modello;
                                  int posti = 0;
                                  const auto prima = NumeriVerifica(m, posti);
                                  EXPECT_GT(posti, 20);
                                  EXPECT_TRUE(checks::CampiSolaioSenzaStriscia(m).empty());
                                  const auto salvati = calcrun::SalvaIndiciVerifica(m);
                                  m.resettaDatiCalcolo();
                                  int azzerati = 0;
                                  NumeriVerifica(m, azzerati);
                                  EXPECT_EQ(azzerati, 0);
                                  calcrun::RipristinaIndiciVerifica(m, salvati);
                                  int dopo = 0;
                                  EXPECT_TRUE(NumeriVerifica(m, dopo) == prima) << dopo << " di " << posti;
                                  EXPECT_EQ(checks::CampiSolaioSenzaStriscia(m).size(), 0u);
                              });
    }
}

// The threads the user asks for change how long a run takes, never what it
// finds: the walls example calculated and checked on one thread and on
// four (the solver and the check run asked for them) gives the same
// summary and, byte for byte, the same working files.
TEST(RiepiloghiRipetuti, UnoEQuattroFiliStessiFile)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("riepiloghi-fili-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    std::map<int, std::map<std::string, std::vector<uint8_t>>> file;
    std::map<int, std::string> riepilogo;
    for (const int fili : {1, 4}) {
        const auto r = app::RiepiloghiCorseRipetute(
            fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_pareti.mvq", radice / std::to_string(fili), 1,
            [&](app::TProgettoVerificato& p, int) {
                // The check run left to its default takes the count asked for.
                const checks::TMotoreVerifiche mv(p.Modello, p.Base, p.Calcolo.getNomeFileCalcolo());
                EXPECT_EQ(mv.ThreadEffettivi(), fili);
                for (const auto& e : fs::directory_iterator(fs::path(p.Base).parent_path()))
                    if (e.is_regular_file())
                        file[fili][e.path().filename().string()] = vantor::CaricaFile(e.path());
            },
            fili);
        riepilogo[fili] = r.at(0);
    }
    ASSERT_NE(riepilogo[1].find("elemento | "), std::string::npos);
    EXPECT_EQ(riepilogo[4], riepilogo[1]) << Differenze(RigheTesto(riepilogo[1]), RigheTesto(riepilogo[4]));
    ASSERT_TRUE(file[1].count("Archivio.mvq.calcolazione"));
    EXPECT_EQ(file[4].size(), file[1].size());
    for (const auto& [nome, byte] : file[1])
        EXPECT_TRUE(file[4].count(nome) && file[4].at(nome) == byte) << nome;
}

INSTANTIATE_TEST_SUITE_P(Esempi, RiepiloghiEsempi,
                         ::testing::Values("esempio.mvq", "esempio_pareti.mvq", "esempio_muratura.mvq",
                                           "esempio_esistente.mvq", "esempio_plinti.mvq"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string s = fs::path(i.param).stem().string();
                             s.erase(std::remove(s.begin(), s.end(), '_'), s.end());
                             return s;
                         });
