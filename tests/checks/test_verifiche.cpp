// The check run end to end on the example buildings: every family present
// reached and counted, the same files on 1 and on 8 threads, an interrupted
// run resumed to the files of an uninterrupted one, a checker that throws,
// and results or check files that must stop the run before it writes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "checkdata/records/UGuardiaFileDellaFase.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/run/UEvidenziaElementiVer.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UFrameVis3D.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "support/disco_pieno.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

using TContenutoCartella = std::map<std::string, std::vector<uint8_t>>;

TContenutoCartella LeggiCartellaVer(const fs::path& dir)
{
    TContenutoCartella c;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file())
            c[e.path().filename().string()] = vantor::CaricaFile(e.path());
    return c;
}

// A calculated example with its check elements generated, kept for the
// whole suite; every test works on a copy of its folder.
struct TEsempioVerificheTest {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    fs::path Cartella;
};

TEsempioVerificheTest& EsempioVer(int quale)
{
    static std::map<int, TEsempioVerificheTest> cache;
    auto& t = cache[quale];
    if (!t.E) {
        const std::string nome = quale == 0 ? "ver_esempio" : "ver_pareti";
        t.E = esempio_test::EsempioCondiviso(nome, quale != 0);
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        t.Cartella = fs::path(t.E->Base).parent_path();
    }
    return t;
}

// A copy of the example's folder: the base name of its files.
std::string CopiaCartellaVer(const TEsempioVerificheTest& t, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(t.Cartella))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

// Records in the family files, counted without the engine: the indexed
// files by their count slot, the typed files by their size.
std::map<TFamigliaVerifica, int> ContaRecordVer(const std::string& base)
{
    std::map<TFamigliaVerifica, int> n;
    const auto slot0 = [](const std::string& f) -> int {
        if (!fs::exists(f))
            return 0;
        std::ifstream s(f, std::ios::binary);
        int64_t c = 0;
        s.read(reinterpret_cast<char*>(&c), 8);
        return static_cast<int>(c);
    };
    const auto tipizzato = [](const std::string& f, std::size_t dim) -> int {
        return fs::exists(f) ? static_cast<int>(fs::file_size(f) / dim) : 0;
    };
    n[TFamigliaVerifica::Campate] = slot0(base + ".Campate");
    n[TFamigliaVerifica::Colonne] = slot0(base + ".Colonne");
    n[TFamigliaVerifica::Pareti] = slot0(base + ".Pareti");
    n[TFamigliaVerifica::NodiStru] = slot0(base + ".NodiStru");
    n[TFamigliaVerifica::Platee] = tipizzato(base + ".Platee", 4671);
    n[TFamigliaVerifica::Solai] = tipizzato(base + ".SolaiTC", 16985);
    n[TFamigliaVerifica::Balconi] = tipizzato(base + ".Balconi", 686);
    n[TFamigliaVerifica::Plinti] = tipizzato(base + ".Plinti", 934362);
    n[TFamigliaVerifica::Tamponamenti] = tipizzato(base + ".Tamponamenti", 1687);
    return n;
}

// Stand-in checkers for every family: deterministic work that depends on
// the record and writes into it, with failures where the test wants them,
// and a count of the calls per family.
struct TSostitutiVer {
    std::mutex m;
    std::map<TFamigliaVerifica, int> Chiamate;
    std::function<bool(int ni, int nf)> CampataSuperata = [](int, int) { return true; };
    void Conta(TFamigliaVerifica f)
    {
        std::lock_guard<std::mutex> l(m);
        ++Chiamate[f];
    }
    TRegistroVerificatori Registro()
    {
        TRegistroVerificatori r;
        r.RegistraCampata(checkdata::MatCA, [this](checkdata::TCampata& c, TRisorseVerifica& ris) {
            Conta(TFamigliaVerifica::Campate);
            // Something of the results, read through the worker's own reader.
            const auto* sef = ris.Calcolo().GetPSefInput();
            auto pf = c.Mat_CA.PreFle(0);
            pf.SetB(checkdata::TCampataPreFleSLU::Eseguita, 1);
            pf.Set<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 24,
                          1.0f + 0.01f * static_cast<float>((c.Ni * 7 + c.Nf + sef->NumAste) % 50));
            const bool ok = CampataSuperata(c.Ni, c.Nf);
            if (!ok)
                pf.SetB(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 1, 30);
            c.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
            return ok;
        });
        r.RegistraColonna(TTipoColonnaVerifica::CA, [this](checkdata::TColonna& c, TRisorseVerifica&) {
            Conta(TFamigliaVerifica::Colonne);
            c.Mat_CA.PreFle(0).Set<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 24,
                                          2.0f + 0.1f * static_cast<float>(c.Filo));
            c.EsitoVerifica = checkdata::EV_OK;
            return true;
        });
        const auto parete = [this](checkdata::TParete& p, TRisorseVerifica&) {
            Conta(TFamigliaVerifica::Pareti);
            p.EsitoVerifica = checkdata::EV_OK;
            return true;
        };
        r.RegistraParete(checkdata::MatCA, parete);
        r.RegistraParete(checkdata::MatMuratura, parete);
        // The node check and the capacity-design check, both per node.
        for (auto fase : {TTipoFaseVerifica::FaseVerNodiStru, TTipoFaseVerifica::FaseGerResVer})
            r.RegistraNodo(fase, [this](checkdata::TNodoStru& n, TRisorseVerifica&) {
                Conta(TFamigliaVerifica::NodiStru);
                n.EsitoVerifica = checkdata::EV_OK;
                return true;
            });
        for (TFamigliaVerifica f : {TFamigliaVerifica::Platee, TFamigliaVerifica::Solai, TFamigliaVerifica::Balconi,
                                    TFamigliaVerifica::Plinti, TFamigliaVerifica::Tamponamenti})
            r.RegistraRecord(f, [this, f](std::vector<uint8_t>&, TRisorseVerifica&) {
                Conta(f);
                return true;
            });
        return r;
    }
};

struct TEsitoCorsaVer {
    bool NonInterrotta = false;
    std::string Giornale;
    std::string Messaggio;
    TContatoriVerifiche Totali;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    bool Completate = false;
};

TEsitoCorsaVer CorriVer(nubrel::TInputMovra& m, const std::string& base, int thread, const TRegistroVerificatori& reg,
                        bool salta = false,
                        std::function<void(TMotoreVerifiche&, TTipoFaseVerifica, int)> dopo = {})
{
    TMotoreVerifiche mv(m, base, base + ".calcolazione");
    mv.NumThread = thread;
    mv.Verificatori = reg;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    if (dopo)
        mv.DopoElemento = [&](TTipoFaseVerifica f, int k, const TRisultatoElemento&) { dopo(mv, f, k); };
    TEsitoCorsaVer r;
    r.NonInterrotta = mv.Esegui(salta);
    r.Giornale = g.Testo();
    r.Messaggio = mv.MessaggioFinale;
    r.Totali = mv.Totali;
    r.PerFase = mv.PerFase;
    r.Completate = mv.Completate();
    return r;
}

} // namespace

// Every family present in the framed and the wall examples is reached: without checkers
// each element is counted "not checked" and the run is negative, never
// positive; with a checker for every family each element is checked exactly
// once, the spans split between the two beam phases by their shape.
TEST(MotoreVerifiche, EsempiOgniFamigliaRaggiuntaEContata)
{
    for (int quale : {0, 1}) {
        SCOPED_TRACE(quale);
        auto& t = EsempioVer(quale);
        ASSERT_TRUE(t.E->Riuscito);
        const auto attesi = ContaRecordVer(t.E->Base);
        int totale = 0;
        for (const auto& [f, n] : attesi)
            if (f != TFamigliaVerifica::NodiStru)
                totale += n;
        ASSERT_GT(attesi.at(TFamigliaVerifica::Campate) + attesi.at(TFamigliaVerifica::Pareti), 0);

        // No checker: nothing is passed in silence.
        {
            const std::string base = CopiaCartellaVer(t, "ver_nessuno_" + std::to_string(quale));
            const auto prima = LeggiCartellaVer(fs::path(base).parent_path());
            const auto r = CorriVer(t.E->Modello, base, 2, TRegistroVerificatori{});
            EXPECT_TRUE(r.NonInterrotta);
            EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
            EXPECT_FALSE(r.Completate);
            // The joints once, and again for the capacity design when the
            // preferences ask for it.
            const int giri = checkdata::PreferenzeVerifiche().Varie.Gerarchia_Resistenze_Verifica ? 2 : 1;
            EXPECT_EQ(r.Totali.NonVerificati, totale + giri * attesi.at(TFamigliaVerifica::NodiStru));
            EXPECT_EQ(r.Totali.Verificati, 0);
            EXPECT_EQ(r.Totali.Superati, 0);
            if (attesi.at(TFamigliaVerifica::Campate) > 0) {
                EXPECT_NE(r.Giornale.find("non verificat"), std::string::npos);
            }
            // Nothing checked, nothing written but the run's stamp (and the
            // serial of the calculation it names).
            auto dopo = LeggiCartellaVer(fs::path(base).parent_path());
            EXPECT_EQ(dopo.erase("Archivio" + std::string(checkdata::SuffissoTimbroVerifiche)), 1u);
            dopo.erase("Archivio" + std::string(checkdata::SuffissoTimbroCalcolo));
            auto primaSenza = prima;
            primaSenza.erase("Archivio" + std::string(checkdata::SuffissoTimbroVerifiche));
            primaSenza.erase("Archivio" + std::string(checkdata::SuffissoTimbroCalcolo));
            EXPECT_EQ(dopo, primaSenza);
        }
        // A checker for every family.
        {
            const std::string base = CopiaCartellaVer(t, "ver_tutti_" + std::to_string(quale));
            TSostitutiVer s;
            const auto r = CorriVer(t.E->Modello, base, 4, s.Registro());
            EXPECT_TRUE(r.NonInterrotta);
            EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO POSITIVO");
            EXPECT_TRUE(r.Completate);
            EXPECT_EQ(r.Totali.NonVerificati, 0);
            for (const auto& [f, n] : attesi) {
                SCOPED_TRACE(static_cast<int>(f));
                // A joint is seen by the node check and again by the
                // capacity-design check.
                EXPECT_EQ(s.Chiamate[f], n * (f == TFamigliaVerifica::NodiStru ? 2 : 1));
            }
            // The spans of each phase are those of its shape.
            checkdata::ImpostaNomeFileTmp(base);
            int fond = 0;
            {
                checkdata::TCampata::FileApri(false);
                auto c = std::make_unique<checkdata::TCampata>();
                for (int k = 0; k < attesi.at(TFamigliaVerifica::Campate); ++k) {
                    c->FileRead(k, true);
                    fond += c->Forma == u'F';
                    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
                }
                checkdata::TCampata::FileChiudi();
            }
            EXPECT_EQ(r.PerFase.at(TTipoFaseVerifica::FaseVerCampateFond).Elementi, fond);
            EXPECT_EQ(r.PerFase.at(TTipoFaseVerifica::FaseVerCampateElev).Elementi,
                      attesi.at(TFamigliaVerifica::Campate) - fond);
            // The second run skips what is stored and counts it; only the
            // hierarchy of strengths of the joints, whose outcome byte the
            // joint check shares, folds again from the records, to the same
            // bytes.
            const auto primaDelSecondo = LeggiCartellaVer(fs::path(base).parent_path());
            TSostitutiVer s2;
            const auto r2 = CorriVer(t.E->Modello, base, 4, s2.Registro(), true);
            EXPECT_TRUE(r2.Completate);
            const int nodi = attesi.at(TFamigliaVerifica::NodiStru);
            EXPECT_EQ(r2.Totali.Verificati, nodi);
            EXPECT_EQ(r2.Totali.Superati, r.Totali.Superati);
            EXPECT_EQ(s2.Chiamate.size(), nodi > 0 ? 1u : 0u);
            EXPECT_EQ(s2.Chiamate[TFamigliaVerifica::NodiStru], nodi);
            EXPECT_EQ(LeggiCartellaVer(fs::path(base).parent_path()), primaDelSecondo);
        }
    }
}

// Elements are checked on all cores, written and logged in record order:
// 1 and 8 threads give the same bytes in every file and the same log.
TEST(MotoreVerifiche, UnoEOttoThreadStessiFileEStessoGiornale)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    TContenutoCartella file[2];
    std::string giornale[2];
    for (int i = 0; i < 2; ++i) {
        const std::string base = CopiaCartellaVer(t, "ver_thread_" + std::to_string(i));
        TSostitutiVer s;
        // Some spans fail: their titles and messages go into the log.
        s.CampataSuperata = [](int ni, int nf) { return (ni + nf) % 3 != 0; };
        const auto r = CorriVer(t.E->Modello, base, i == 0 ? 1 : 8, s.Registro());
        EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
        EXPECT_GT(r.Totali.Falliti, 0);
        EXPECT_NE(r.Giornale.find("La verifica di resistenza agli S.L.U. ha avuto esito negativo."), std::string::npos);
        file[i] = LeggiCartellaVer(fs::path(base).parent_path());
        giornale[i] = r.Giornale;
    }
    ASSERT_EQ(file[0].size(), file[1].size());
    for (const auto& [nome, dati] : file[0]) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(file[1].count(nome));
        EXPECT_TRUE(file[1].at(nome) == dati);
    }
    EXPECT_EQ(giornale[0], giornale[1]);
}

// The run builds the element lists of the spans, columns, walls and nodes
// in the same pass that checks their files: every phase shows the same rows
// as the list built alone from the file, on both examples.
TEST(MotoreVerifiche, ElenchiDellaCorsaComeQuelliLettiDalFile)
{
    for (int quale : {0, 1}) {
        SCOPED_TRACE(quale);
        auto& t = EsempioVer(quale);
        ASSERT_TRUE(t.E->Riuscito);
        const std::string base = CopiaCartellaVer(t, "ver_elenchi_" + std::to_string(quale));
        TSostitutiVer s;
        TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
        mv.NumThread = 2;
        mv.Verificatori = s.Registro();
        std::map<TTipoFaseVerifica, std::vector<std::string>> visti;
        TTipoFaseVerifica fase{};
        mv.Vista.InizioFase = [&](TTipoFaseVerifica f, int) { fase = f; };
        mv.Vista.Elemento = [&](int n, const std::string& riga) {
            auto& v = visti[fase];
            EXPECT_EQ(n, static_cast<int>(v.size()) + 1);
            v.push_back(riga);
        };
        ASSERT_TRUE(mv.Esegui(false));
        int righe = 0;
        for (const auto& [f, v] : visti) {
            SCOPED_TRACE(static_cast<int>(f));
            TMotoreVerifiche solo(t.E->Modello, base, base + ".calcolazione");
            solo.GeneraElencoElementiDaVerificare(f);
            EXPECT_EQ(v, solo.ElencoElementiDaVerificare);
            righe += static_cast<int>(v.size());
        }
        const auto n = ContaRecordVer(base);
        EXPECT_GE(righe, n.at(TFamigliaVerifica::Campate) + n.at(TFamigliaVerifica::Colonne));
        EXPECT_GT(visti[TTipoFaseVerifica::FaseVerColonne].size(), 0u);
    }
}

// "Sospendi" after the third span: the fourth is not checked, no later phase
// runs, the log ends "VERIFICHE INTERROTTE!"; run again, skipping what is
// stored, the folder is that of an uninterrupted run.
TEST(MotoreVerifiche, InterrottaDopoLaTerzaCampataERipresaComeSenzaInterruzione)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string intera = CopiaCartellaVer(t, "ver_intera");
    {
        TSostitutiVer s;
        CorriVer(t.E->Modello, intera, 1, s.Registro());
    }
    const std::string base = CopiaCartellaVer(t, "ver_ripresa");
    TSostitutiVer s;
    const auto r = CorriVer(t.E->Modello, base, 1, s.Registro(), false,
                            [](TMotoreVerifiche& mv, TTipoFaseVerifica f, int k) {
                                if (f == TTipoFaseVerifica::FaseVerCampateElev && k == 2)
                                    mv.Interrompi = true;
                            });
    EXPECT_FALSE(r.NonInterrotta);
    EXPECT_EQ(r.Messaggio, "VERIFICHE INTERROTTE!");
    EXPECT_EQ(s.Chiamate[TFamigliaVerifica::Campate], 3);
    EXPECT_EQ(s.Chiamate.count(TFamigliaVerifica::Colonne), 0u);
    EXPECT_FALSE(r.Completate);
    checkdata::ImpostaNomeFileTmp(base);
    {
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(3, true);
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_None);
        c->FileRead(2, true);
        EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
        checkdata::TCampata::FileChiudi();
    }
    TSostitutiVer s2;
    const auto r2 = CorriVer(t.E->Modello, base, 8, s2.Registro(), true);
    EXPECT_TRUE(r2.Completate);
    EXPECT_EQ(s2.Chiamate[TFamigliaVerifica::Campate], ContaRecordVer(base).at(TFamigliaVerifica::Campate) - 3);
    EXPECT_EQ(LeggiCartellaVer(fs::path(base).parent_path()), LeggiCartellaVer(fs::path(intera).parent_path()));
}

// On several threads the next batch of a phase is checked while the last is
// written back: an interruption leaves the batch in flight unwritten, the
// counts say what the files hold, and the run taken up again leaves the
// files of a run never interrupted.
TEST(MotoreVerifiche, InterrottaSuOttoThreadContaQuelloCheIFileTengono)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string intera = CopiaCartellaVer(t, "ver_intera_8");
    {
        TSostitutiVer s;
        CorriVer(t.E->Modello, intera, 8, s.Registro());
    }
    const std::string base = CopiaCartellaVer(t, "ver_ripresa_8");
    TSostitutiVer s;
    const auto r = CorriVer(t.E->Modello, base, 8, s.Registro(), false,
                            [](TMotoreVerifiche& mv, TTipoFaseVerifica f, int k) {
                                if (f == TTipoFaseVerifica::FaseVerColonne && k == 2)
                                    mv.Interrompi = true;
                            });
    EXPECT_FALSE(r.NonInterrotta);
    EXPECT_EQ(r.Messaggio, "VERIFICHE INTERROTTE!");
    checkdata::ImpostaNomeFileTmp(base);
    int conEsito = 0;
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
            c->FileRead(k);
            conEsito += c->EsitoVerifica != checkdata::EV_None;
        }
        checkdata::TColonna::FileChiudi();
    }
    ASSERT_TRUE(r.PerFase.count(TTipoFaseVerifica::FaseVerColonne));
    EXPECT_EQ(r.PerFase.at(TTipoFaseVerifica::FaseVerColonne).Verificati, conEsito);
    EXPECT_GE(conEsito, 3);
    TSostitutiVer s2;
    const auto r2 = CorriVer(t.E->Modello, base, 8, s2.Registro(), true);
    EXPECT_TRUE(r2.Completate);
    EXPECT_EQ(LeggiCartellaVer(fs::path(base).parent_path()), LeggiCartellaVer(fs::path(intera).parent_path()));
}

// A check of the spans, columns or joints must not look at the file its own
// phase writes back (the next batch is checked while the last is written):
// one that does stops the run with an internal error on one thread as on
// eight, never with records read half old and half new.
TEST(MotoreVerifiche, VerificaCheLeggeIlFileDellaSuaFaseFermaLaCorsa)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    for (const int thread : {1, 8}) {
        SCOPED_TRACE(thread);
        const std::string base = CopiaCartellaVer(t, "ver_file_fase_" + std::to_string(thread));
        TSostitutiVer s;
        auto reg = s.Registro();
        reg.RegistraColonna(TTipoColonnaVerifica::CA, [](checkdata::TColonna& c, TRisorseVerifica&) {
            auto altra = std::make_unique<checkdata::TColonna>();
            altra->FileRead(0);
            c.EsitoVerifica = checkdata::EV_OK;
            return true;
        });
        std::string messaggio;
        try {
            CorriVer(t.E->Modello, base, thread, reg);
        } catch (const checkdata::ELetturaFileDellaFase& e) {
            messaggio = e.what();
        }
        EXPECT_NE(messaggio.find("che la sua stessa fase sta scrivendo"), std::string::npos) << messaggio;
        EXPECT_EQ(s.Chiamate.count(TFamigliaVerifica::NodiStru), 0u);
    }
}

// "Skip already checked": one span put back to be checked (as an edit of its
// section leaves it) is the only record the second run writes; every other
// span keeps its bytes, every other file is byte-identical, the counts keep
// the stored outcomes and the log names the spans it did not check again.
TEST(MotoreVerifiche, SaltaGiaVerificatiRiverificaSoloLaCampataCambiata)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaVer(t, "ver_salta");
    std::vector<int> elevazione;
    {
        TSostitutiVer s;
        const auto r = CorriVer(t.E->Modello, base, 4, s.Registro(), false,
                                [&](TMotoreVerifiche&, TTipoFaseVerifica f, int k) {
                                    if (f == TTipoFaseVerifica::FaseVerCampateElev)
                                        elevazione.push_back(k);
                                });
        ASSERT_TRUE(r.Completate);
    }
    ASSERT_GE(elevazione.size(), 3u);
    const int cambiata = elevazione[1];
    const fs::path dir = fs::path(base).parent_path();
    const auto prima = LeggiCartellaVer(dir);
    checkdata::ImpostaNomeFileTmp(base);
    const auto leggiCampate = [&] {
        std::vector<std::unique_ptr<checkdata::TCampata>> v;
        checkdata::TCampata::FileApri(false);
        const int n = ContaRecordVer(base).at(TFamigliaVerifica::Campate);
        for (int k = 0; k < n; ++k) {
            v.push_back(std::make_unique<checkdata::TCampata>());
            v.back()->FileRead(k, false);
        }
        checkdata::TCampata::FileChiudi();
        return v;
    };
    int ni = 0, nf = 0;
    {
        checkdata::TRiscritturaRecord riscrittura(base, {checkdata::TFamigliaRecord::Travi}, &t.E->Modello);
        checkdata::TCampata::FileApri(false);
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(cambiata, false);
        ni = c->Ni;
        nf = c->Nf;
        c->EsitoVerifica = checkdata::EV_None;
        c->FileWrite(cambiata, false);
        checkdata::TCampata::FileChiudi();
        riscrittura.Conferma();
    }
    const auto campatePrima = leggiCampate();
    // The changed span now fails: its new record must show it.
    TSostitutiVer s;
    s.CampataSuperata = [&](int i, int f) { return !(i == ni && f == nf); };
    const auto r = CorriVer(t.E->Modello, base, 4, s.Registro(), true);
    EXPECT_TRUE(r.NonInterrotta);
    EXPECT_EQ(s.Chiamate[TFamigliaVerifica::Campate], 1);
    EXPECT_EQ(s.Chiamate.count(TFamigliaVerifica::Colonne), 0u);
    const auto& fe = r.PerFase.at(TTipoFaseVerifica::FaseVerCampateElev);
    EXPECT_EQ(fe.Elementi, static_cast<int>(elevazione.size()));
    EXPECT_EQ(fe.Verificati, 1);
    EXPECT_EQ(fe.Saltati, fe.Elementi - 1);
    EXPECT_EQ(fe.Falliti, 1);
    EXPECT_EQ(fe.Superati, fe.Elementi - 1);
    EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
    EXPECT_FALSE(r.Completate);
    // The log: the spans of the phase that kept their outcome, by number.
    std::vector<int> numeri;
    for (int k : elevazione)
        if (k != cambiata)
            numeri.push_back(k + 1);
    const std::string riga = "Verifica Travi di Elevazione: " + std::to_string(numeri.size()) +
                             " elementi già verificati, non ripetuti (esito memorizzato): " + ElencoNumeriVer(numeri);
    EXPECT_NE(r.Giornale.find(riga), std::string::npos) << r.Giornale;
    // Every file but the spans' and the stamp byte-identical.
    const auto dopo = LeggiCartellaVer(dir);
    ASSERT_EQ(dopo.size(), prima.size());
    for (const auto& [nome, byte] : prima) {
        if (nome == "Archivio.Campate" || nome == std::string("Archivio") + checkdata::SuffissoTimbroVerifiche)
            continue;
        EXPECT_EQ(dopo.at(nome), byte) << nome;
    }
    const auto campateDopo = leggiCampate();
    ASSERT_EQ(campateDopo.size(), campatePrima.size());
    for (std::size_t k = 0; k < campateDopo.size(); ++k) {
        SCOPED_TRACE(k);
        const bool uguali = campateDopo[k]->EsitoVerifica == campatePrima[k]->EsitoVerifica &&
                            std::memcmp(campateDopo[k]->Mat_CA.Norm.data(), campatePrima[k]->Mat_CA.Norm.data(),
                                        checkdata::TCampata_Mat_CA::Dimensione) == 0;
        EXPECT_EQ(uguali, static_cast<int>(k) != cambiata);
    }
    EXPECT_EQ(campateDopo[static_cast<std::size_t>(cambiata)]->EsitoVerifica, checkdata::EV_KO);
}

// "Skip already checked" with the program's own checkers on the framed and
// the wall examples: a second run that skips what is stored writes the same
// bytes in every file of the working folder, keeps the first run's counts of
// passed and failed elements, and the log names the skipped elements.
TEST(MotoreVerifiche, SaltaGiaVerificatiConIVerificatoriDelProgrammaStessiByte)
{
    for (int quale : {0, 1}) {
        SCOPED_TRACE(quale);
        auto& t = EsempioVer(quale);
        ASSERT_TRUE(t.E->Riuscito);
        const std::string base = CopiaCartellaVer(t, "ver_salta_programma_" + std::to_string(quale));
        const fs::path dir = fs::path(base).parent_path();
        const auto r1 = CorriVer(t.E->Modello, base, 4, TRegistroVerificatori::Predefinito());
        ASSERT_TRUE(r1.NonInterrotta) << r1.Giornale;
        ASSERT_GT(r1.Totali.Verificati, 0);
        const auto prima = LeggiCartellaVer(dir);
        const auto r2 = CorriVer(t.E->Modello, base, 4, TRegistroVerificatori::Predefinito(), true);
        ASSERT_TRUE(r2.NonInterrotta) << r2.Giornale;
        EXPECT_EQ(r2.Totali.Elementi, r1.Totali.Elementi);
        EXPECT_EQ(r2.Totali.Superati, r1.Totali.Superati);
        EXPECT_EQ(r2.Totali.Falliti, r1.Totali.Falliti);
        EXPECT_EQ(r2.Totali.NonVerificati, r1.Totali.NonVerificati);
        EXPECT_GT(r2.Totali.Saltati, 0);
        EXPECT_EQ(r2.Messaggio, r1.Messaggio);
        const std::pair<TTipoFaseVerifica, std::string> fasi[] = {
            {TTipoFaseVerifica::FaseVerCampateElev, "Verifica Travi di Elevazione"},
            {TTipoFaseVerifica::FaseVerColonne, "Verifica Colonne"},
            {TTipoFaseVerifica::FaseVerPareti, "Verifica Pareti"},
            {TTipoFaseVerifica::FaseVerPlatee, "Verifica Platee"}};
        int fasiSaltate = 0;
        for (const auto& [f, didascalia] : fasi) {
            SCOPED_TRACE(didascalia);
            if (!r2.PerFase.count(f) || r2.PerFase.at(f).Saltati == 0)
                continue;
            const auto& c = r2.PerFase.at(f);
            ++fasiSaltate;
            EXPECT_NE(r2.Giornale.find(didascalia + ": " + std::to_string(c.Saltati) +
                                       (c.Saltati == 1 ? " elemento già verificato, non ripetuto"
                                                       : " elementi già verificati, non ripetuti")),
                      std::string::npos)
                << r2.Giornale;
        }
        EXPECT_GT(fasiSaltate, 0);
        const auto dopo = LeggiCartellaVer(dir);
        ASSERT_EQ(dopo.size(), prima.size());
        for (const auto& [nome, byte] : prima) {
            SCOPED_TRACE(nome);
            ASSERT_TRUE(dopo.count(nome));
            EXPECT_TRUE(dopo.at(nome) == byte);
        }
        fs::remove_all(dir);
    }
}

// A failed element of a typed family (rafts, strips, balconies, plinths,
// infills) whose record names no code the log can spell out still gets a
// red reason under its title: the log never lists a failure bare.
TEST(MotoreVerifiche, ElementoFallitoSempreConUnMotivo)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaVer(t, "ver_motivo");
    TSostitutiVer s;
    auto reg = s.Registro();
    for (TFamigliaVerifica f : {TFamigliaVerifica::Platee, TFamigliaVerifica::Solai, TFamigliaVerifica::Balconi,
                                TFamigliaVerifica::Plinti, TFamigliaVerifica::Tamponamenti})
        reg.RegistraRecord(f, [](std::vector<uint8_t>&, TRisorseVerifica&) { return false; });
    TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
    mv.NumThread = 2;
    mv.Verificatori = reg;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    int falliti = 0;
    for (TTipoFaseVerifica f : {TTipoFaseVerifica::FaseVerPlatee, TTipoFaseVerifica::FaseVerSolai,
                                TTipoFaseVerifica::FaseVerBalconi, TTipoFaseVerifica::FaseVerPlinti,
                                TTipoFaseVerifica::FaseTamponamenti})
        if (mv.PerFase.count(f))
            falliti += mv.PerFase.at(f).Falliti;
    ASSERT_GT(falliti, 0);
    const auto& righe = g.Righe();
    int titoli = 0;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const int fam = righe[i].Famiglia;
        const bool tipizzata = fam == static_cast<int>(TFamigliaVerifica::Platee) ||
                               fam == static_cast<int>(TFamigliaVerifica::Solai) ||
                               fam == static_cast<int>(TFamigliaVerifica::Balconi) ||
                               fam == static_cast<int>(TFamigliaVerifica::Plinti) ||
                               fam == static_cast<int>(TFamigliaVerifica::Tamponamenti);
        if (!righe[i].Titolo || !tipizzata)
            continue;
        ++titoli;
        ASSERT_LT(i + 1, righe.size());
        EXPECT_FALSE(righe[i + 1].Titolo) << righe[i].Testo;
        EXPECT_FALSE(righe[i + 1].Testo.empty()) << righe[i].Testo;
        EXPECT_EQ(righe[i + 1].Colore, ColoreGiornaleErrore) << righe[i].Testo;
        EXPECT_EQ(righe[i + 1].Famiglia, fam);
        EXPECT_EQ(righe[i + 1].Indice, righe[i].Indice);
    }
    EXPECT_EQ(titoli, falliti) << g.Testo();
}

// The list of skipped numbers: runs of three or more shortened.
TEST(MotoreVerifiche, ElencoNumeriSaltati)
{
    const std::vector<std::pair<std::vector<int>, std::string>> casi = {
        {{}, ""}, {{4}, "4"}, {{1, 2}, "1, 2"}, {{1, 2, 3}, "1-3"}, {{1, 2, 3, 5, 7, 8, 9, 10, 12}, "1-3, 5, 7-10, 12"}};
    for (const auto& [numeri, atteso] : casi)
        EXPECT_EQ(ElencoNumeriVer(numeri), atteso);
}

// A checker that throws fails its element with the message; the run goes on
// to every other element.
TEST(MotoreVerifiche, VerificatoreCheSollevaDaEsito3ConIlMessaggio)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaVer(t, "ver_eccezione");
    TSostitutiVer s;
    auto reg = s.Registro();
    std::atomic<int> chiamate{0};
    reg.RegistraCampata(checkdata::MatCA, [&](checkdata::TCampata& c, TRisorseVerifica&) {
        if (chiamate.fetch_add(1) == 1 || c.Ni < 0)
            throw vantor::EMovra("Sezione senza area: controllare la tipologia");
        c.EsitoVerifica = checkdata::EV_OK;
        return true;
    });
    // One thread: the second span checked is the second record.
    const auto r = CorriVer(t.E->Modello, base, 1, reg);
    const int nCampate = ContaRecordVer(base).at(TFamigliaVerifica::Campate);
    EXPECT_EQ(chiamate.load(), nCampate);
    EXPECT_EQ(r.Totali.Falliti, 1);
    EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
    EXPECT_NE(r.Giornale.find("Trave 2) Imp."), std::string::npos);
    EXPECT_NE(r.Giornale.find("    Sezione senza area: controllare la tipologia"), std::string::npos);
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TCampata::FileApri(false);
    auto c = std::make_unique<checkdata::TCampata>();
    c->FileRead(1, true);
    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_KO);
    c->FileRead(2, true);
    EXPECT_EQ(c->EsitoVerifica, checkdata::EV_OK);
    checkdata::TCampata::FileChiudi();
}

// Results older than the model, missing or damaged, and damaged check files
// stop the run with a message naming the file, before a byte is written.
TEST(MotoreVerifiche, RisultatiOFileDiVerificaNonValidiLascianoLaCartellaIntatta)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    struct TCaso {
        const char* nome;
        const char* file;          // named in the message
        std::function<void(const std::string& base)> guasto;
        bool modelloCambiato = false;
    };
    const auto tronca = [](const std::string& f, double frazione) {
        fs::resize_file(f, static_cast<uintmax_t>(static_cast<double>(fs::file_size(f)) * frazione));
    };
    const std::vector<TCaso> casi = {
        {"modello_cambiato", "Archivio.calcolazione", [](const std::string&) {}, true},
        {"risultati_mancanti", "Archivio.calcolazione", [](const std::string& b) { fs::remove(b + ".calcolazione"); }},
        {"risultati_troncati", "Archivio.calcolazione",
         [&](const std::string& b) { tronca(b + ".calcolazione", 0.5); }},
        {"campate_troncate", "Archivio.Campate", [&](const std::string& b) { tronca(b + ".Campate", 0.7); }},
        {"colonne_conteggio", "Archivio.Colonne",
         [](const std::string& b) {
             std::fstream s(b + ".Colonne", std::ios::in | std::ios::out | std::ios::binary);
             const int64_t n = 20000;
             s.write(reinterpret_cast<const char*>(&n), 8);
         }},
        {"strisce_lunghezza", "Archivio.SolaiTC",
         [](const std::string& b) {
             std::ofstream s(b + ".SolaiTC", std::ios::binary | std::ios::app);
             s << "xyz";
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::string base = CopiaCartellaVer(t, std::string("ver_guasto_") + caso.nome);
        caso.guasto(base);
        nubrel::TInputMovra& m = t.E->Modello;
        const uint8_t stato = m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo;
        // As the model leaves it after any change.
        if (caso.modelloCambiato)
            m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 0;
        const auto prima = LeggiCartellaVer(fs::path(base).parent_path());
        TSostitutiVer s;
        std::string messaggio;
        try {
            CorriVer(m, base, 2, s.Registro());
        } catch (const vantor::EMovra& e) {
            messaggio = e.Messaggio();
        }
        m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = stato;
        EXPECT_NE(messaggio.find(std::string("\"") + caso.file + "\""), std::string::npos) << messaggio;
        EXPECT_TRUE(s.Chiamate.empty());
        EXPECT_EQ(LeggiCartellaVer(fs::path(base).parent_path()), prima);
    }
}

// A span of the other phase is only counted, yet a record of it cut short
// still stops the phase as its whole read does: the foundation phase on
// four workers fails on a cut elevation span with the message of the same
// phase in turn, no span checked and none written.
TEST(MotoreVerifiche, CampataDellAltraFaseTroncataFermaLaFase)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    std::map<int, std::string> messaggi;
    for (int thread : {1, 4}) {
        SCOPED_TRACE(thread);
        const std::string base = CopiaCartellaVer(t, "ver_altra_fase_" + std::to_string(thread));
        checkdata::ImpostaNomeFileTmp(base);
        int64_t n = 0;
        {
            checkdata::TCampata::FileApri(false);
            n = checkdata::TCampata::FileSize();
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t k = 0; k < n; ++k) {
                c->FileRead(k, true);
                ASSERT_NE(c->Forma, u'F');
            }
            checkdata::TCampata::FileChiudi();
        }
        ASSERT_GT(n, 4);
        // The last span's concrete block loses its last bytes.
        fs::resize_file(base + ".Campate", fs::file_size(base + ".Campate") - 7);
        const auto prima = vantor::CaricaFile(base + ".Campate");
        TSostitutiVer s;
        TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
        mv.NumThread = thread;
        mv.Verificatori = s.Registro();
        try {
            mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerCampateFond, false);
        } catch (const std::exception& e) {
            messaggi[thread] = e.what();
        }
        EXPECT_FALSE(messaggi[thread].empty());
        EXPECT_TRUE(s.Chiamate.empty());
        EXPECT_EQ(vantor::CaricaFile(base + ".Campate"), prima);
    }
    EXPECT_EQ(messaggi[4], messaggi[1]);
}

// Vaults and arches with no checker registered for them: every one that
// reaches the run is counted "non verificato" with one line of the log for its phase,
// the run ends negative and never completed, and its record is left as it
// was (so a later run does not take it as passed either). A vault file of
// the wrong length stops the run before anything is written.
TEST(MotoreVerifiche, VolteEArchiNonVerificatiMaiSuperati)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaVer(t, "ver_volte");
    const auto record = [](std::size_t dim, std::initializer_list<int32_t> campi) {
        std::vector<uint8_t> r(dim, 0);
        std::size_t off = 0;
        for (int32_t v : campi) {
            std::memcpy(r.data() + off, &v, 4);
            off += 4;
        }
        return r;
    };
    {
        std::ofstream v(base + ".volte", std::ios::binary);
        for (int k = 1; k <= 2; ++k) {
            const auto r = record(33, {1, k, 2 * k - 1, 2 * k, 1, 2, 3, 4});
            v.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
        }
        std::ofstream a(base + ".archi", std::ios::binary);
        const auto r = record(21, {2, 3, 0, 5, 6});
        a.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
    }
    const auto volte = vantor::CaricaFile(base + ".volte");
    const auto archi = vantor::CaricaFile(base + ".archi");
    for (bool salta : {false, true}) {
        SCOPED_TRACE(salta);
        // Every other family has a checker that passes its elements.
        TSostitutiVer s;
        const auto r = CorriVer(t.E->Modello, base, 4, s.Registro(), salta);
        EXPECT_TRUE(r.NonInterrotta);
        EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
        EXPECT_FALSE(r.Completate);
        const auto& v = r.PerFase.at(TTipoFaseVerifica::FaseVolte);
        EXPECT_EQ(v.Elementi, 2);
        EXPECT_EQ(v.NonVerificati, 2);
        EXPECT_EQ(v.Superati + v.Falliti + v.Verificati, 0);
        const auto& a = r.PerFase.at(TTipoFaseVerifica::FaseArchi);
        EXPECT_EQ(a.Elementi, 1);
        EXPECT_EQ(a.NonVerificati, 1);
        EXPECT_EQ(a.Superati + a.Falliti + a.Verificati, 0);
        EXPECT_EQ(r.Totali.NonVerificati, 3);
        const std::string rigaVolte =
            "Verifica Volte: 2 elementi non verificati (verifica non ancora disponibile per le volte)";
        const auto p = r.Giornale.find(rigaVolte);
        EXPECT_NE(p, std::string::npos) << r.Giornale;
        EXPECT_EQ(r.Giornale.find(rigaVolte, p + 1), std::string::npos);
        EXPECT_NE(r.Giornale.find("Verifica Archi: 1 elemento non verificato (verifica non ancora disponibile per gli "
                                  "archi)"),
                  std::string::npos);
        EXPECT_EQ(vantor::CaricaFile(base + ".volte"), volte);
        EXPECT_EQ(vantor::CaricaFile(base + ".archi"), archi);
    }
    // The list names each vault by its storey and number.
    {
        TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
        mv.GeneraElencoElementiDaVerificare(TTipoFaseVerifica::FaseVolte);
        ASSERT_EQ(mv.NumElementiDaVerificare, 2);
        EXPECT_EQ(mv.ElencoElementiDaVerificare[1], "2) Imp.1 Num 2");
    }
    {
        std::ofstream v(base + ".volte", std::ios::binary | std::ios::app);
        v << 'x';
    }
    const auto prima = LeggiCartellaVer(fs::path(base).parent_path());
    TSostitutiVer s;
    std::string messaggio;
    try {
        CorriVer(t.E->Modello, base, 2, s.Registro());
    } catch (const vantor::EMovra& e) {
        messaggio = e.Messaggio();
    }
    EXPECT_NE(messaggio.find("\"Archivio.volte\""), std::string::npos) << messaggio;
    EXPECT_TRUE(s.Chiamate.empty());
    EXPECT_EQ(LeggiCartellaVer(fs::path(base).parent_path()), prima);
}

// The program's vault and arch entries: there is no check to make, so each
// vault and arch that reaches its phase is stored as not satisfied (its
// outcome byte 3, every other byte as it was), under its title in the log
// with the reason, and the run ends negative; a second run that skips what
// is checked keeps the records and counts them failed again.
TEST(MotoreVerifiche, VolteEArchiMemorizzatiNonSoddisfatti)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaVer(t, "ver_volte_ko");
    const auto record = [](std::size_t dim, std::initializer_list<int32_t> campi) {
        std::vector<uint8_t> r(dim, 0);
        std::size_t off = 0;
        for (int32_t v : campi) {
            std::memcpy(r.data() + off, &v, 4);
            off += 4;
        }
        return r;
    };
    std::vector<uint8_t> volte, archi;
    for (int k = 1; k <= 2; ++k) {
        const auto r = record(DimVolta, {1, k, 2 * k - 1, 2 * k, 1, 2, 3, 4});
        volte.insert(volte.end(), r.begin(), r.end());
    }
    archi = record(DimArco, {2, 3, 0, 5, 6});
    vantor::SalvaFileDiretto(base + ".volte", volte.data(), volte.size());
    vantor::SalvaFileDiretto(base + ".archi", archi.data(), archi.size());
    // Each record as stored: the same bytes with outcome 3.
    auto volteKo = volte, archiKo = archi;
    volteKo[OffEsitoVolta] = volteKo[DimVolta + OffEsitoVolta] = checkdata::EV_KO;
    archiKo[OffEsitoArco] = checkdata::EV_KO;
    for (bool salta : {false, true}) {
        SCOPED_TRACE(salta);
        TSostitutiVer s;
        auto reg = s.Registro();
        RegistraVerificatoriVolteArchi(reg);
        const auto r = CorriVer(t.E->Modello, base, 4, reg, salta);
        EXPECT_TRUE(r.NonInterrotta);
        EXPECT_EQ(r.Messaggio, "VERIFICHE COMPLETATE CON ESITO NEGATIVO");
        const auto& v = r.PerFase.at(TTipoFaseVerifica::FaseVolte);
        EXPECT_EQ(v.Elementi, 2);
        EXPECT_EQ(v.Falliti, 2);
        EXPECT_EQ(v.Superati + v.NonVerificati, 0);
        const auto& a = r.PerFase.at(TTipoFaseVerifica::FaseArchi);
        EXPECT_EQ(a.Elementi, 1);
        EXPECT_EQ(a.Falliti, 1);
        EXPECT_EQ(a.Superati + a.NonVerificati, 0);
        EXPECT_EQ(vantor::CaricaFile(base + ".volte"), volteKo);
        EXPECT_EQ(vantor::CaricaFile(base + ".archi"), archiKo);
        EXPECT_EQ(v.Verificati, salta ? 0 : 2);
        // Each element's title, then the reason alone (checked now or
        // stored failed).
        for (const std::string titolo : {"Volta 1 Piano 1 Num 1", "Volta 2 Piano 1 Num 2", "Arco 1 Piano 2 Muro 3"}) {
            const auto p = r.Giornale.find(titolo + "\n");
            ASSERT_NE(p, std::string::npos) << titolo << "\n" << r.Giornale;
            const auto q = p + titolo.size() + 1;
            const std::string riga = r.Giornale.substr(q, r.Giornale.find('\n', q) - q);
            EXPECT_EQ(riga.substr(riga.find_first_not_of(' ')), MotivoVolteArchi) << r.Giornale;
        }
        std::size_t n = 0;
        for (auto p = r.Giornale.find(MotivoVolteArchi); p != std::string::npos; p = r.Giornale.find(MotivoVolteArchi, p + 1))
            ++n;
        EXPECT_EQ(n, 3u) << r.Giornale;
    }
}

// A disk that fills during the run: the write that fails stops the run at
// its element, the log and the final message give the cause ("disco
// pieno") and name the project's archive, never a working file, and the
// counts of the phase are those of the records its file holds. Each case
// fills the disk after `scritti` elements of its phase (0: as the phase
// starts), on one thread and on four.
TEST(MotoreVerifiche, DiscoPienoFermaLaCorsaConLaCausaEContaIRecordScritti)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    struct TCaso {
        const char* nome;
        TTipoFaseVerifica fase;
        TFamigliaVerifica famiglia;
        int scritti;
        int thread;
        const char* parole;   // the family in the message
    };
    const std::vector<TCaso> casi = {
        {"travi", TTipoFaseVerifica::FaseVerCampateElev, TFamigliaVerifica::Campate, 3, 1, "delle travi"},
        {"travi_4", TTipoFaseVerifica::FaseVerCampateElev, TFamigliaVerifica::Campate, 3, 4, "delle travi"},
        {"pilastri", TTipoFaseVerifica::FaseVerColonne, TFamigliaVerifica::Colonne, 2, 4, "dei pilastri"},
        {"solai", TTipoFaseVerifica::FaseVerSolai, TFamigliaVerifica::Solai, 0, 1, "dei solai"},
    };
    // Records of a family whose outcome is on disk.
    const auto conEsito = [](const std::string& base, TFamigliaVerifica f) {
        checkdata::ImpostaNomeFileTmp(base);
        int n = 0;
        if (f == TFamigliaVerifica::Campate) {
            checkdata::TCampata::FileApri(false);
            auto c = std::make_unique<checkdata::TCampata>();
            for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
                c->FileRead(k, true);
                n += c->EsitoVerifica != checkdata::EV_None;
            }
            checkdata::TCampata::FileChiudi();
        } else if (f == TFamigliaVerifica::Colonne) {
            checkdata::TColonna::FileApri(false);
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
                c->FileRead(k);
                n += c->EsitoVerifica != checkdata::EV_None;
            }
            checkdata::TColonna::FileChiudi();
        } else {
            const auto b = vantor::CaricaFile(base + ".SolaiTC");
            const std::size_t dim = checkdata::TSolaiTraveContinua::Dimensione;
            for (std::size_t o = 0; o + dim <= b.size(); o += dim)
                n += b[o + 16963] != checkdata::EV_None;
        }
        return n;
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::string base = CopiaCartellaVer(t, std::string("ver_disco_pieno_") + caso.nome);
        ASSERT_GT(ContaRecordVer(base).at(caso.famiglia), caso.scritti + 1);
        TSostitutiVer s;
        TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
        mv.NumThread = caso.thread;
        mv.Verificatori = s.Registro();
        mv.NomeArchivio = "Telaio.mvq";
        TGiornaleVerifiche g;
        mv.Giornale = &g;
        std::unique_ptr<disco_pieno::TDiscoPieno> pieno;
        const std::string cartella = fs::path(base).parent_path().string();
        int visti = 0;
        mv.Vista.InizioFase = [&](TTipoFaseVerifica f, int) {
            if (f == caso.fase && caso.scritti == 0)
                pieno = std::make_unique<disco_pieno::TDiscoPieno>(cartella);
        };
        mv.DopoElemento = [&](TTipoFaseVerifica f, int, const TRisultatoElemento&) {
            if (f == caso.fase && ++visti == caso.scritti)
                pieno = std::make_unique<disco_pieno::TDiscoPieno>(cartella);
        };
        bool finita = true;
        EXPECT_NO_THROW(finita = mv.Esegui(false));
        const int rifiutate = disco_pieno::Rifiutate;
        pieno.reset();
        EXPECT_GT(rifiutate, 0);
        EXPECT_FALSE(finita);
        EXPECT_TRUE(mv.Interrotta());
        EXPECT_FALSE(mv.Completate());
        EXPECT_EQ(mv.MessaggioFinale, "VERIFICHE INTERROTTE! Risultati non scritti nel progetto \"Telaio.mvq\": disco pieno");
        const std::string riga = std::string("Impossibile scrivere i risultati delle verifiche ") + caso.parole +
                                 " del progetto \"Telaio.mvq\": disco pieno. Liberare spazio sul disco e riavviare "
                                 "le verifiche.";
        EXPECT_EQ(mv.ErroreScrittura, riga);
        const std::string testo = g.Testo();
        EXPECT_NE(testo.find(riga), std::string::npos) << testo;
        EXPECT_TRUE(!g.Righe().empty() && g.Righe().back().Testo == mv.MessaggioFinale);
        EXPECT_EQ(testo.find(cartella), std::string::npos) << testo;
        EXPECT_EQ(testo.find("Archivio."), std::string::npos) << testo;
        // The counts of the phase are the records written; no later phase ran.
        EXPECT_EQ(mv.PerFase.count(caso.fase), 1u);
        const auto c = mv.PerFase.count(caso.fase) ? mv.PerFase.at(caso.fase) : TContatoriVerifiche{};
        EXPECT_EQ(c.Verificati, caso.scritti);
        EXPECT_EQ(c.Superati + c.Falliti, caso.scritti);
        EXPECT_EQ(c.Elementi, caso.scritti);
        EXPECT_EQ(conEsito(base, caso.famiglia), caso.scritti);
        bool dopo = false;
        for (const auto& p : FasiVerifiche()) {
            if (dopo) {
                EXPECT_EQ(mv.PerFase.count(p.Fase), 0u) << static_cast<int>(p.Fase);
            }
            dopo = dopo || p.Fase == caso.fase;
        }
        int verificati = 0;
        for (const auto& [f, pc] : mv.PerFase)
            verificati += pc.Verificati;
        EXPECT_EQ(mv.Totali.Verificati, verificati);
        // The files are whole: the next run, with room on the disk, reads
        // them and goes through.
        TSostitutiVer s2;
        const auto r2 = CorriVer(t.E->Modello, base, caso.thread, s2.Registro());
        EXPECT_TRUE(r2.Completate) << r2.Giornale;
    }
    // A phase run on its own (the PGA assessment's steps, the joints'
    // check from the main window) ends with the error, in the same words.
    const std::string base = CopiaCartellaVer(t, "ver_disco_pieno_fase");
    TSostitutiVer s;
    TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
    mv.Verificatori = s.Registro();
    mv.NomeArchivio = "Telaio.mvq";
    std::string messaggio;
    {
        disco_pieno::TDiscoPieno pieno(fs::path(base).parent_path().string());
        try {
            mv.VerificaElementi(0, TTipoFaseVerifica::FaseVerColonne, false);
        } catch (const vantor::EMovra& e) {
            messaggio = e.Messaggio();
        }
    }
    EXPECT_EQ(messaggio, "Impossibile scrivere i risultati delle verifiche dei pilastri del progetto \"Telaio.mvq\": "
                         "disco pieno. Liberare spazio sul disco e riavviare le verifiche.");
    EXPECT_EQ(mv.PerFase.at(TTipoFaseVerifica::FaseVerColonne).Verificati, 0);
}

// The families ticked in the results viewer, saved on a full disk: the
// Italian error with the cause, the ticks saved before left whole in the
// file and no temporary beside it; with room again the new ticks go in.
TEST(VisualizzatoreVerifiche, SpunteSuDiscoPienoTengonoLePrecedenti)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "visver_pref_disco_pieno";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string f = (dir / "PrefVisRisVer.dat").string();
    const std::vector<std::string> nomi = {"Travi", "Pilastri"};
    ScriviPrefVisRisVer(f, nomi, {true, false});
    const auto prima = vantor::CaricaFile(f);
    ASSERT_EQ(std::string(prima.begin(), prima.end()), "Travi\r\n-1\r\nPilastri\r\n0\r\n");
    std::string messaggio;
    {
        disco_pieno::TDiscoPieno pieno(dir.string());
        try {
            ScriviPrefVisRisVer(f, nomi, {false, true});
        } catch (const vantor::EErroreIO& e) {
            messaggio = e.Messaggio();
        }
        EXPECT_GT(disco_pieno::Rifiutate.load(), 0);
    }
    EXPECT_EQ(messaggio, "Impossibile salvare gli elementi scelti nel visualizzatore dei risultati delle verifiche "
                         "(file \"PrefVisRisVer.dat\"): disco pieno. Restano quelli salvati in precedenza.");
    EXPECT_EQ(vantor::CaricaFile(f), prima);
    int file = 0;
    for ([[maybe_unused]] const auto& x : fs::directory_iterator(dir))
        ++file;
    EXPECT_EQ(file, 1);
    ScriviPrefVisRisVer(f, nomi, {false, true});
    const auto dopo = vantor::CaricaFile(f);
    EXPECT_EQ(std::string(dopo.begin(), dopo.end()), "Travi\r\n0\r\nPilastri\r\n-1\r\n");
}

// As the run writes each element back, the window lights the elements of
// the 3D view that stand for it: each span by the members of its record,
// each column likewise, in record order, once per element of the phase.
TEST(MotoreVerifiche, ElementoInManoEvidenziatoNellaVista)
{
    auto& t = EsempioVer(0);
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaCartellaVer(t, "ver_evidenzia");
    TSostitutiVer s;
    TMotoreVerifiche mv(t.E->Modello, base, base + ".calcolazione");
    mv.NumThread = 2;
    mv.Verificatori = s.Registro();
    std::map<TTipoFaseVerifica, std::vector<TEvidenziazioneVer>> viste;
    mv.DopoElementoRecord = [&](TTipoFaseVerifica f, int indice, const TRisultatoElemento&,
                                const TRecordElementoVer& rec) {
        viste[f].push_back(EvidenziaElementi(f, indice, rec));
    };
    mv.Esegui(false);
    checkdata::ImpostaNomeFileTmp(base);
    const auto attesi = ContaRecordVer(base);
    // Columns: one call per record, its members.
    {
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        const auto& v = viste[TTipoFaseVerifica::FaseVerColonne];
        ASSERT_EQ(static_cast<int>(v.size()), attesi.at(TFamigliaVerifica::Colonne));
        for (std::size_t k = 0; k < v.size(); ++k) {
            c->FileRead(static_cast<int64_t>(k));
            std::vector<TElementoEvidenziatoVer> aste;
            for (int32_t i = 1; i <= c->Aste.Conta(); ++i)
                aste.push_back({TEVR_Pilastri, c->Aste.Id[static_cast<std::size_t>(i)].Glob});
            ASSERT_FALSE(aste.empty()) << k;
            EXPECT_EQ(v[k].Elementi, aste) << k;
            EXPECT_EQ(v[k].Piano, -1);
        }
        checkdata::TColonna::FileChiudi();
    }
    // Spans: both beam phases together hold every span once.
    const auto& el = viste[TTipoFaseVerifica::FaseVerCampateElev];
    const auto& fo = viste[TTipoFaseVerifica::FaseVerCampateFond];
    EXPECT_EQ(static_cast<int>(el.size() + fo.size()), attesi.at(TFamigliaVerifica::Campate));
    for (const auto* v : {&el, &fo})
        for (const auto& e : *v) {
            ASSERT_FALSE(e.Elementi.empty());
            for (const auto& x : e.Elementi)
                EXPECT_EQ(x.Tipo, TEVR_Travi);
        }
}
