// The drawing window's lists on the example archives after calculation and
// checks: the phases offered, the elements per floor, the keys the
// dispatcher reads back, the files changing under the window, the
// assessment note, a failing routine, and the preferences that change the
// bar layout. Expected counts: tests/drawings/riferimenti/elenchi_fasi.py,
// which reads the working files itself.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "checkdata/records/UDistintaFerri.h"
#include "checks/bars/UDistinteFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFasePlinti.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace elenchi_prova {

// The script's lines: counts[phase][floor or -1] and the last beam line.
struct TRiferimento {
    std::map<int, std::map<int, int>> conteggi;
    int chiaveUltima = 0, pianoUltima = 0, telaioUltima = 0, campateUltima = 0;
    // Per floor strip: key, floor, scheme number.
    std::vector<std::array<int, 3>> solai;
};

TRiferimento Riferimento(const fs::path& base)
{
    const std::string cmd = "/usr/bin/python3 '" + std::string(MOVRA_SOURCE_DIR) +
                            "/tests/drawings/riferimenti/elenchi_fasi.py' '" + base.string() + "'";
    TRiferimento r;
    FILE* f = popen(cmd.c_str(), "r");
    if (!f)
        return r;
    char riga[256];
    while (fgets(riga, sizeof riga, f)) {
        int fase = 0, piano = 0, n = 0;
        char p[32];
        if (std::sscanf(riga, "ultima_travata %d %d %d %d", &r.chiaveUltima, &r.pianoUltima, &r.telaioUltima,
                        &r.campateUltima) == 4)
            continue;
        std::array<int, 3> st{};
        if (std::sscanf(riga, "solai %d %d %d", &st[0], &st[1], &st[2]) == 3) {
            r.solai.push_back(st);
            continue;
        }
        if (std::sscanf(riga, "%d %31s %d", &fase, p, &n) == 3)
            r.conteggi[fase][std::string(p) == "tutti" ? TuttiIPiani : (piano = std::atoi(p))] = n;
    }
    pclose(f);
    return r;
}

// A routine for every phase, as the drawings will register theirs: it draws
// one line and keeps what it was handed.
struct TRoutineProva {
    std::vector<TRichiestaDisegno> ricevute;
    TRoutineProva()
    {
        for (int f = 0; f < kNumFasiDisegno; ++f)
            RegistraRoutineFase(FaseDaNumero(f), [this](TRichiestaDisegno& r) {
                ricevute.push_back(r);
                r.Disegno->Addlinea(0, 0, 500, 0, "0");
            });
    }
    ~TRoutineProva()
    {
        for (int f = 0; f < kNumFasiDisegno; ++f)
            RegistraRoutineFase(FaseDaNumero(f), {});
    }
};

// The drawing the dispatcher draws into.
struct TDisegnoProva {
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TGraficizzazioneEntita dis{ctx, TControlloDxf(dxf)};
    bool HaTesto(const std::string& t) const
    {
        for (const auto& e : dxf.Disegno().entita)
            if (e.testo == t)
                return true;
        return false;
    }
};

TFontiElenchi Fonti(esempio_disegni::TEsempioDisegni& e)
{
    return {e.Base, false, e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani};
}

// The phases of a display mode whose files hold elements, in the window's
// order (typed from the phase table of the drawing window).
std::vector<TFaseDisegno> FasiAttese(const TRiferimento& r, const std::vector<TFaseDisegno>& ordine)
{
    std::vector<TFaseDisegno> v;
    for (auto f : ordine)
        if (r.conteggi.count(f) && r.conteggi.at(f).at(TuttiIPiani) > 0)
            v.push_back(f);
    return v;
}

TEST(ElenchiFasi, FasiPerModoDiVisualizzazione)
{
    struct Caso {
        const char* archivio;
        int modo;
        std::vector<TFaseDisegno> ordine;
    };
    const Caso casi[] = {
        {"esempio.mvq", VisDisegni,
         {Fase_Travata, Fase_TabellaPilastri, Fase_Pilastrata, Fase_Pareti, Fase_Plinti, Fase_Pali, Fase_Solai,
          Fase_Balconi, Fase_Carpenterie, Fase_TraviAccoppiamento, Fase_ParetiSismiche}},
        {"esempio.mvq", VisDistinte, {Fase_DistintaFerri}},
        {"esempio_esistente.mvq", VisEsistente,
         {Fase_Travata, Fase_TabellaPilastri, Fase_Pilastrata, Fase_Pareti, Fase_Carpenterie, Fase_FRP_Travi,
          Fase_FRP_Pil, Fase_Consolidamenti_Travi, Fase_Consolidamenti_Pilastri, Fase_Solai}},
    };
    for (const auto& c : casi) {
        auto& e = esempio_disegni::EsempioCalcolato(c.archivio);
        const auto rif = Riferimento(e.Base);
        ASSERT_FALSE(rif.conteggi.empty()) << c.archivio;
        // Without routines nothing is offered (the drawings linked in have
        // registered theirs: taken away here, given back at the end).
        for (int f = 0; f < kNumFasiDisegno; ++f)
            RegistraRoutineFase(FaseDaNumero(f), {});
        EXPECT_TRUE(ElencoFasi(c.modo, Fonti(e), TuttiIPiani).empty()) << c.archivio;
        TRoutineProva r;
        const auto attese = FasiAttese(rif, c.ordine);
        EXPECT_FALSE(attese.empty());
        EXPECT_EQ(ElencoFasi(c.modo, Fonti(e), TuttiIPiani), attese) << c.archivio << " modo " << c.modo;
        EXPECT_EQ(SequenzaFasi(c.modo), c.ordine);
    }
    RegistraDisegnoPilastrate();
    RegistraFasePlinti();
}

TEST(ElenchiFasi, ConteggiPerPianoDalleRegistrazioni)
{
    for (const char* archivio : {"esempio.mvq", "esempio_esistente.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(archivio);
        const auto rif = Riferimento(e.Base);
        const auto fonti = Fonti(e);
        for (const auto& [fase, perPiano] : rif.conteggi) {
            const auto f = FaseDaNumero(fase);
            const auto tutti = CreaElencoElementi(f, fonti, TuttiIPiani);
            EXPECT_EQ(tutti.NumTotElem(), perPiano.at(TuttiIPiani)) << archivio << " fase " << fase;
            // Captions run with the record number, keys are the record numbers.
            for (int i = 0; i < tutti.NumTotElem(); ++i) {
                EXPECT_EQ(tutti.ListaIndici[i], i + 1) << fase;
                EXPECT_EQ(tutti.Didascalie[i].rfind(std::to_string(i + 1) + ") ", 0), 0u) << tutti.Didascalie[i];
            }
            if (f == Fase_DistintaFerri)
                continue; // no floor filter
            int somma = 0;
            for (int j = 0; j <= fonti.UltimoPiano; ++j) {
                const int n = CreaElencoElementi(f, fonti, j).NumTotElem();
                EXPECT_EQ(n, perPiano.count(j) ? perPiano.at(j) : 0) << archivio << " fase " << fase << " piano " << j;
                somma += n;
            }
            EXPECT_EQ(somma, perPiano.at(TuttiIPiani)) << archivio << " fase " << fase;
        }
    }
}

TEST(ElenchiFasi, DidascalieTravateEPlinti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto rif = Riferimento(e.Base);
    const auto l = CreaElencoElementi(Fase_Travata, Fonti(e), TuttiIPiani);
    ASSERT_EQ(l.NumTotElem(), rif.chiaveUltima);
    EXPECT_EQ(l.Didascalie.back(), std::to_string(rif.chiaveUltima) + ") Imp." + std::to_string(rif.pianoUltima) +
                                       " Tel." + std::to_string(rif.telaioUltima));
    // Under one floor the captions keep their record numbers.
    const auto p2 = CreaElencoElementi(Fase_Travata, Fonti(e), 2);
    ASSERT_FALSE(p2.ListaIndici.empty());
    EXPECT_GT(p2.ListaIndici.front(), 1);
    EXPECT_EQ(p2.Didascalie.front().rfind(std::to_string(p2.ListaIndici.front()) + ") Imp.2 Tel.", 0), 0u);
}

// The floor strips: every record of the strips' file, captioned with its
// floor and scheme number; the dispatcher hands the routine the strip's floor.
TEST(ElenchiFasi, DidascalieSolai)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto rif = Riferimento(e.Base);
    const auto l = CreaElencoElementi(Fase_Solai, Fonti(e), TuttiIPiani);
    ASSERT_EQ(l.NumTotElem(), static_cast<int>(rif.solai.size()));
    ASSERT_FALSE(rif.solai.empty());
    for (std::size_t i = 0; i < rif.solai.size(); ++i) {
        const auto& [k, piano, schema] = rif.solai[i];
        EXPECT_EQ(l.ListaIndici[i], k);
        EXPECT_EQ(l.Didascalie[i],
                  std::to_string(k) + ") Imp." + std::to_string(piano) + " STC" + std::to_string(schema));
    }
    TRoutineProva r;
    TDispatcherDisegno disp;
    const auto& [k, piano, schema] = rif.solai.back();
    TDisegnoProva d;
    ASSERT_EQ(disp.DisegnaElemento(Fase_Solai, k, false, VisDisegni, e.Base, d.dis), TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    ASSERT_EQ(r.ricevute.size(), 1u);
    EXPECT_EQ(r.ricevute.back().Piano, piano);
    TDisegnoProva d2;
    EXPECT_EQ(disp.DisegnaElemento(Fase_Solai, k + 1, false, VisDisegni, e.Base, d2.dis),
              TEsitoDisegno::ElementoNonPresente);
}

TEST(Dispatcher, ChiaveEScalaDellaFase)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto rif = Riferimento(e.Base);
    TRoutineProva r;
    TDisegnoProva d;
    d.ctx.Pref->Telai_Scala = 50;
    TDispatcherDisegno disp;
    ASSERT_EQ(disp.DisegnaElemento(Fase_Travata, rif.chiaveUltima, false, VisDisegni, e.Base, d.dis),
              TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    ASSERT_EQ(r.ricevute.size(), 1u);
    const auto& q = r.ricevute.back();
    EXPECT_EQ(q.Record, rif.chiaveUltima - 1);
    ASSERT_TRUE(q.Travata);
    EXPECT_EQ(q.Travata->Piano, rif.pianoUltima);
    EXPECT_EQ(q.Travata->NumTel, rif.telaioUltima);
    EXPECT_EQ(q.Travata->Ncamp, rif.campateUltima);
    EXPECT_EQ(q.Piano, rif.pianoUltima);
    EXPECT_EQ(q.Scala, 50);
    EXPECT_EQ(d.dxf.Count(), 1);
    EXPECT_FALSE(d.HaTesto(NotaRicostruzioneEsistente));
    EXPECT_FALSE(disp.GenerazioneDisegnoInEsecuzione());
}

TEST(Dispatcher, NotaDelleCostruzioniEsistenti)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_esistente.mvq");
    TRoutineProva r;
    TDispatcherDisegno disp;
    const auto fonti = Fonti(e);
    const auto fasi = ElencoFasi(VisEsistente, fonti, TuttiIPiani);
    ASSERT_FALSE(fasi.empty());
    for (auto f : fasi) {
        const auto l = CreaElencoElementi(f, fonti, TuttiIPiani);
        for (int k : {l.ListaIndici.front(), l.ListaIndici.back()}) {
            TDisegnoProva d;
            ASSERT_EQ(disp.DisegnaElemento(f, k, false, VisEsistente, e.Base, d.dis), TEsitoDisegno::Disegnato)
                << disp.Messaggio();
            EXPECT_TRUE(d.HaTesto(NotaRicostruzioneEsistente)) << DidascaliaFase(f) << " " << k;
        }
    }
}

TEST(Dispatcher, FileCambiatiDopoLElenco)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    // A copy of the working files, not to spoil the example of the others.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "disegni_file_cambiati";
    fs::remove_all(dir);
    fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
    const fs::path base = dir / e.Base.filename();
    TRoutineProva r;
    TFontiElenchi fonti{base, false, 3};
    const auto l = CreaElencoElementi(Fase_Travata, fonti, TuttiIPiani);
    ASSERT_GT(l.NumTotElem(), 0);
    TDisegnoProva d;
    TDispatcherDisegno disp;
    // A key past the end of the file.
    EXPECT_EQ(disp.DisegnaElemento(Fase_Pilastrata, 1000, false, VisDisegni, base, d.dis),
              TEsitoDisegno::ElementoNonPresente);
    EXPECT_NE(disp.Messaggio().find("non è più nei file di lavoro"), std::string::npos) << disp.Messaggio();
    // Files the finished run wrote and that are gone: refused as lost
    // records, never taken for a family without elements.
    fs::remove(base.string() + ".Campate");
    EXPECT_EQ(disp.DisegnaElemento(Fase_Travata, l.ListaIndici.back(), false, VisDisegni, base, d.dis),
              TEsitoDisegno::Errore);
    EXPECT_EQ(disp.Messaggio(), "Disegno non eseguito: Risultati delle verifiche delle travi mancanti: eseguire di "
                                "nuovo le verifiche.");
    EXPECT_TRUE(r.ricevute.empty());
    EXPECT_EQ(d.dxf.Count(), 0);
    fs::remove(base.string() + ".Travate");
    try {
        CreaElencoElementi(Fase_Travata, fonti, TuttiIPiani);
        ADD_FAILURE() << "elenco fatto senza i file delle travate";
    } catch (const std::exception& x) {
        EXPECT_EQ(std::string(x.what()),
                  "Risultati delle verifiche delle travate mancanti: eseguire di nuovo le verifiche.");
    }
    EXPECT_FALSE(disp.GenerazioneDisegnoInEsecuzione());
    checkdata::ImpostaNomeFileTmp(e.Base);
}

// Check records not valid for the project (the plinths one record short,
// the floor strips cut inside a record, a span file changed by a bit): the
// phase's list and its elements are refused with the results viewer's
// message, never drawn from what could be read; the sound families still
// draw.
TEST(Dispatcher, RecordNonValidiRifiutatiConIlMessaggioDelVisualizzatore)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "disegni_record_non_validi";
    struct TCaso {
        TFaseDisegno fase;
        const char* suffisso;
        int taglio;      // bytes off the end (0: one bit changed)
        const char* famiglia;
    };
    const TCaso casi[] = {
        {Fase_Plinti, ".Plinti", static_cast<int>(checkdata::plinto::Dimensione), "dei plinti e dei pali"},
        {Fase_Solai, ".SolaiTC", 100, "dei solai"},
        {Fase_TraviAccoppiamento, ".Campate", 0, "delle travi"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.suffisso);
        fs::remove_all(dir);
        fs::copy(e.Base.parent_path(), dir, fs::copy_options::recursive);
        const fs::path base = dir / e.Base.filename();
        TFontiElenchi fonti{base, false, e.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani};
        fonti.Modello = &e.Modello;
        const fs::path file = base.string() + c.suffisso;
        const auto dim = fs::file_size(file);
        ASSERT_GT(dim, 1000u);
        if (c.taglio > 0) {
            fs::resize_file(file, dim - static_cast<std::uintmax_t>(c.taglio));
        } else {
            std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
            f.seekg(static_cast<std::streamoff>(dim - 10));
            char b = 0;
            f.read(&b, 1);
            b = static_cast<char>(b ^ 0x04);
            f.seekp(static_cast<std::streamoff>(dim - 10));
            f.write(&b, 1);
        }
        const std::string atteso = std::string("Risultati delle verifiche ") + c.famiglia +
                                   " non validi per questo modello: eseguire di nuovo le verifiche.";
        try {
            CreaElencoElementi(c.fase, fonti, TuttiIPiani);
            ADD_FAILURE() << "elenco non rifiutato";
        } catch (const vantor::EFileDanneggiato& x) {
            EXPECT_EQ(std::string(x.what()), atteso);
        }
        TRoutineProva r;
        TDisegnoProva d;
        TDispatcherDisegno disp;
        disp.Modello = &e.Modello;
        EXPECT_EQ(disp.DisegnaElemento(c.fase, 1, false, VisDisegni, base, d.dis), TEsitoDisegno::Errore);
        EXPECT_EQ(disp.Messaggio(), "Disegno non eseguito: " + atteso);
        EXPECT_TRUE(r.ricevute.empty());
        // Another family of the same folder is drawn.
        const TFaseDisegno altra = c.fase == Fase_Plinti ? Fase_Solai : Fase_Plinti;
        EXPECT_GT(CreaElencoElementi(altra, fonti, TuttiIPiani).NumTotElem(), 0);
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
    fs::remove_all(dir);
}

TEST(Dispatcher, RoutineCheFallisceERichiestaDoppia)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    TDispatcherDisegno disp;
    TDisegnoProva d;
    TEsitoDisegno interna = TEsitoDisegno::Vuoto;
    RegistraRoutineFase(Fase_Pilastrata, [&](TRichiestaDisegno& r) {
        r.Disegno->Addlinea(0, 0, 1, 1, "0");
        interna = disp.DisegnaElemento(Fase_Pilastrata, 1, false, VisDisegni, e.Base, d.dis);
        throw vantor::EMovra("Pilastrata senza armature");
    });
    EXPECT_EQ(disp.DisegnaElemento(Fase_Pilastrata, 1, false, VisDisegni, e.Base, d.dis), TEsitoDisegno::Errore);
    EXPECT_EQ(interna, TEsitoDisegno::Occupato);
    EXPECT_NE(disp.Messaggio().find("Pilastrata senza armature"), std::string::npos);
    EXPECT_EQ(d.dxf.Count(), 0);
    EXPECT_FALSE(disp.GenerazioneDisegnoInEsecuzione());
    RegistraRoutineFase(Fase_Pilastrata, [](TRichiestaDisegno& r) { r.Disegno->Addlinea(0, 0, 1, 1, "0"); });
    EXPECT_EQ(disp.DisegnaElemento(Fase_Pilastrata, 1, false, VisDisegni, e.Base, d.dis), TEsitoDisegno::Disegnato);
    EXPECT_EQ(disp.UltimaRichiesta().Piano, -2);
    EXPECT_TRUE(disp.UltimaRichiesta().PianoMarcatore);
    RegistraRoutineFase(Fase_Pilastrata, {});
}

// "Ammorsamenti monconi" changes the stub legs: the preferences report a
// change of the bar layout, the option reaches the bar generation and the
// drawing data are built again (the beam lines written anew); an option
// the drawings read when they draw sets no flag.
TEST(Preferenze, AmmorsamentiMonconiRicostruisconoIDati)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto& p = checkdata::PreferenzeGraficizzazione();
    const auto salvate = p;
    auto dopo = p;
    dopo.AmmorsamentiMonconi = !p.AmmorsamentiMonconi;
    EXPECT_TRUE(ModificaDisposizioneFerri(p, dopo));
    auto lunghezza = p;
    lunghezza.AmmorsamentiMonconi = true;
    auto lunghezza2 = lunghezza;
    lunghezza2.LungAmmorsamentoMonconi = static_cast<uint8_t>(lunghezza.LungAmmorsamentoMonconi + 5);
    EXPECT_TRUE(ModificaDisposizioneFerri(lunghezza, lunghezza2));
    auto altre = p;
    altre.BalconiAgganciatiATrave = !p.BalconiAgganciatiATrave;
    altre.VisCodiceSezione = !p.VisCodiceSezione;
    altre.FattIngrSezTelai = 3;
    EXPECT_FALSE(ModificaDisposizioneFerri(p, altre));

    checkdata::ImpostaNomeFileTmp(e.Base);
    PreparaDatiDisegni(e.Modello, nullptr, false);
    ASSERT_EQ(e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione, 2);
    const fs::path travate = e.Base.string() + ".Travate";
    fs::last_write_time(travate, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto prima = fs::last_write_time(travate);
    // Not asked to rebuild: the beam lines stay as they are.
    PreparaDatiDisegni(e.Modello, nullptr, false);
    EXPECT_EQ(fs::last_write_time(travate), prima);
    p = dopo;
    p.LungAmmorsamentoMonconi = 30;
    PreparaDatiDisegni(e.Modello, nullptr, true);
    EXPECT_EQ(checks::OpzioniDisegnoFerri().AmmorsamentiMonconi, dopo.AmmorsamentiMonconi);
    EXPECT_EQ(checks::OpzioniDisegnoFerri().LungAmmorsamentoMonconi, 30);
    EXPECT_GT(fs::last_write_time(travate), prima);
    EXPECT_EQ(e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione, 2);
    p = salvate;
    PreparaDatiDisegni(e.Modello, nullptr, true);
}

// The schedule's list names a wall entry's wall and position, as its card
// does; the other entries keep their caption.
TEST(ElenchiFasi, DidascalieDistintaConParetiEPosizioni)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio_pareti.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto voci = checkdata::LeggiDistintaFerri();
    const auto l = CreaElencoElementi(Fase_DistintaFerri, Fonti(e), TuttiIPiani);
    ASSERT_EQ(l.NumTotElem(), static_cast<int>(voci.size()));
    int pareti = 0;
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const auto& c = l.Didascalie[k];
        const auto& v = voci[k];
        const std::string dove =
            " (Parete " + std::to_string(v.Elemento) + " Pos " + std::to_string(v.Posizione) + ")";
        if (v.Elemento > 0) {
            ++pareti;
            ASSERT_GE(c.size(), dove.size());
            EXPECT_EQ(c.substr(c.size() - dove.size()), dove) << c;
        } else
            EXPECT_EQ(c.find("(Parete"), std::string::npos) << c;
    }
    EXPECT_GT(pareti, 0);
}

TEST(ElenchiFasi, DidascalieELivelliDistinta)
{
    using namespace checkdata;
    EXPECT_EQ(DescrizioneTipoFerroDistinta(TDF_LongCampata, TF_MonconeInfDx), "Monconi Travi");
    EXPECT_EQ(DescrizioneTipoFerroDistinta(TDF_LongCampata, TF_Mollettone), "Mollettoni Travi");
    EXPECT_EQ(DescrizioneTipoFerroDistinta(TDF_LongCampata, 40), "Sconosciuto");
    EXPECT_EQ(DescrizioneTipoFerroDistinta(TDF_VertPlatea, 0), "Dir. 2 Platea");
    EXPECT_EQ(LivelloTipoFerroDistinta(TDF_LongCampata, TF_DirittoAlaInf), "TRA_DIRITTI_INF");
    EXPECT_EQ(LivelloTipoFerroDistinta(TDF_LongCampata, TF_Mollettone), "TRA_DIRITTI_SUP");
    EXPECT_EQ(LivelloTipoFerroDistinta(TDF_StafColonna, 0), "STAFFE");
    EXPECT_EQ(LivelloTipoFerroDistinta(TDF_LongColonna, 0), "ARM_LONG");
    EXPECT_EQ(LivelloTipoFerroDistinta(TDF_OrizParete, 0), "0");
}

} // namespace elenchi_prova

namespace elenchi_prova {

// The preview's layers and the preferences' table: stored by trimmed name
// (a name outside the table stores nothing), and reset to the built-in
// table with the drawing's layers taking its colours and weights x 100.
TEST(LivelliAnteprima, MemorizzaERipristina)
{
    using namespace checkdata;
    TPreferenzeGraficizzazione p, predefiniti;
    ImpostaLivelliPredefiniti(predefiniti);
    p = predefiniti;
    vantor::DxfDisegno d;
    d.layer.clear(); // only the layers of the case
    d.layer.push_back({" SCALE ", 3, "CONTINUOUS", 50});
    d.layer.push_back({"TRA_DIRITTI_INF", 6, "CONTINUOUS", 70});
    d.layer.push_back({"MIO_LIVELLO", 2, "CONTINUOUS", 25});
    MemorizzaLivelliDisegno(d, p);
    EXPECT_EQ(p.Livelli[GDL_liv_sca].Col, 3);
    EXPECT_FLOAT_EQ(p.Livelli[GDL_liv_sca].Spe, 0.5f);
    EXPECT_EQ(p.Livelli[GDL_LIV_TRA_DIRITTII_IMP].Col, 6);
    EXPECT_FLOAT_EQ(p.Livelli[GDL_LIV_TRA_DIRITTII_IMP].Spe, 0.7f);
    int cambiati = 0;
    for (int i = 0; i < kNumLivelliDisegno; ++i)
        cambiati += p.Livelli[i].Col != predefiniti.Livelli[i].Col || p.Livelli[i].Spe != predefiniti.Livelli[i].Spe;
    EXPECT_EQ(cambiati, 2);

    RipristinaLivelliDisegno(d, p);
    for (int i = 0; i < kNumLivelliDisegno; ++i) {
        EXPECT_EQ(p.Livelli[i].Col, predefiniti.Livelli[i].Col) << i;
        EXPECT_EQ(p.Livelli[i].Spe, predefiniti.Livelli[i].Spe) << i;
    }
    EXPECT_EQ(d.layer[0].colore, predefiniti.Livelli[GDL_liv_sca].Col);
    EXPECT_EQ(d.layer[0].spessore, static_cast<int>(std::lround(predefiniti.Livelli[GDL_liv_sca].Spe * 100)));
    EXPECT_EQ(d.layer[1].colore, predefiniti.Livelli[GDL_LIV_TRA_DIRITTII_IMP].Col);
    // Outside the table: its own values stay.
    EXPECT_EQ(d.layer[2].colore, 2);
    EXPECT_EQ(d.layer[2].spessore, 25);
}

} // namespace elenchi_prova
