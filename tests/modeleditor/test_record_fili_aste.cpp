// A member's section type and turn, whoever writes them, reach the column
// record of its fixed line and the beam-line record it was made from: every
// way of writing them (the member's own setters, the model's checked call,
// a write of the whole member, the 3D editor's member frame and property
// copy, a type deleted below it) leaves the records, and the line's type
// that the checks read, equal to the member, after undo, redo and reopening
// too. An archive whose records disagree with their members opens with the
// members' (one line each said), nothing else changed; a column or beam the
// 3D editor draws on fixed lines gets its record as the plan editor gives
// it. Hand figures: riferimenti/record_fili_aste.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "checkdata/preparation/UGeometriaFili.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "femprep/UPreparaDatiCalcolo_Validazione.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UServiziMod3D.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using namespace modeleditor;
using namespace nubrel;
namespace fs = std::filesystem;

namespace {

constexpr int PianoR = 1;
constexpr int ColonnaR = 5;   // the column of fixed line 5, storey 1
constexpr int AltraR = 6;     // the column of fixed line 6, storey 1 (copy source)
constexpr int TraveR = 10;    // beam 1-2 of storey 1, after the 9 columns

struct TEsempioR {
    std::unique_ptr<TInputMovra> m = std::make_unique<TInputMovra>();
    int cls = 0;        // the example's column type (50 x 50 C25/30)
    int trave = 0;      // the example's beam type
    int libera = 0;     // a type no member uses, before the two below
    int rett = 0;       // 30 x 60 concrete column
    int pendolo = 0;    // friction pendulum isolator
};

TEsempioR EsempioR()
{
    TEsempioR e;
    auto& m = *e.m;
    CreaEdificioEsempio(m);
    e.cls = m.GestioneAste.getAsta1(PianoR, ColonnaR).Sezione;
    e.trave = m.GestioneAste.getAsta1(PianoR, TraveR).Sezione;
    vantor2::TSezione s = m.EditorTipologie.Tipologia(e.cls);
    s.Nome = "Pilastro 40x40 non usato";
    s.D[1] = 40, s.D[2] = 40;
    e.libera = m.AggiungiTipologia(s);
    s.Nome = "Pilastro 30x60";
    s.D[1] = 30, s.D[2] = 60;
    e.rett = m.AggiungiTipologia(s);
    vantor2::TSezione p;
    p.Forma = 'P', p.Nome = "Pendolo", p.NumMateriale = 1, p.TipoMateriale = 2;
    p.E[1] = 250, p.E[2] = 0.04f, p.E[3] = 10, p.E[4] = 30000, p.D[1] = 60;
    e.pendolo = m.AggiungiTipologia(p);
    m.SvuotaStoria();
    return e;
}

std::unique_ptr<TInputMovra> RiapriR(TInputMovra& m, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "record_fili_aste";
    fs::create_directories(dir);
    m.SalvaFile(dir / nome);
    auto r = std::make_unique<TInputMovra>();
    bool conv = false;
    int esito = -1;
    r->ApriFile(dir / nome, false, conv, esito);
    EXPECT_EQ(esito, 0) << r->MessaggioApertura();
    fs::remove_all(dir);
    return r;
}

// The beam-line record made by member `num` of the storey.
const TTrave* TraveDiR(const TInputMovra& m, int piano, int num)
{
    for (int t = 1; t <= m.Travi.numElementi(piano); ++t)
        if (m.Travi.Elem(piano, t).NumAsta == num)
            return &m.Travi.Elem(piano, t);
    return nullptr;
}

// The column record and the line's type read back the member's type and
// turn; the beam's record its type; and both equal the figures expected.
void RecordR(const TInputMovra& m, int tipoColonna, float rotazione, int tipoTrave)
{
    const auto a = m.GestioneAste.getAsta1(PianoR, ColonnaR);
    EXPECT_EQ(a.Sezione, tipoColonna);
    EXPECT_FLOAT_EQ(a.Rotazione, rotazione);
    const auto p = m.Pilastri.getPilastro(a.Filo1, PianoR);
    if (p.NumAsta != 0)
        EXPECT_EQ(p.NumAsta, ColonnaR);
    EXPECT_EQ(p.Sezione, a.Sezione);
    EXPECT_FLOAT_EQ(p.Rotazione, a.Rotazione);
    int filo = a.Filo1;
    EXPECT_EQ(checkdata::TipologiaPilastroSuFilo(m, filo, PianoR), a.Sezione);
    const auto t = m.GestioneAste.getAsta1(PianoR, TraveR);
    EXPECT_EQ(t.Sezione, tipoTrave);
    const TTrave* r = TraveDiR(m, PianoR, TraveR);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Sezione, t.Sezione);
}

struct TScritturaR {
    const char* nome;
    // What the case starts from (history of its own), the change, and the
    // figures before and after the change.
    std::function<void(TEsempioR&)> prepara, scrivi;
    int colonnaPrima, colonnaDopo;
    float rotazioneDopo;
    int travePrima, traveDopo;
};

} // namespace

TEST(RecordFiliAste, OgniScritturaDellaSezioneRaggiungeIRecord)
{
    const auto e0 = EsempioR();
    const int cls = e0.cls, tra = e0.trave, rett = e0.rett, libera = e0.libera;
    ASSERT_EQ(e0.m->GestioneAste.getAsta1(PianoR, ColonnaR).Filo1, 5);
    ASSERT_EQ(e0.m->GestioneAste.getAsta1(PianoR, AltraR).Filo1, 6);
    ASSERT_EQ(e0.m->GestioneAste.getAsta1(PianoR, TraveR).TipoAsta, TTipoAsta::Trave);
    const auto frame = [](TEsempioR& e, int num, int tipo) {
        const std::vector<TInfoElemMod3d> sel{
            {}, infoElemDaIdGlob(*e.m, TTipoElemMod3d::EM_Asta, e.m->GestioneAste.getIdGlobale(PianoR, num))};
        TValoriFrameAste v = ValoriFrameAste(*e.m, TTipoInputFrameAste::TIFA_Aste, sel);
        v.Sezione = tipo;
        ApplicaFrameAste(*e.m, v, sel);
    };
    const TScritturaR casi[] = {
        {"setTipSezione colonna", {}, [&](TEsempioR& e) { e.m->GestioneAste.setTipSezione(PianoR, ColonnaR, rett); },
         cls, rett, 0, tra, tra},
        {"setTipSezione trave", {}, [&](TEsempioR& e) { e.m->GestioneAste.setTipSezione(PianoR, TraveR, rett); },
         cls, cls, 0, tra, rett},
        {"setTipSezione in un gruppo", {},
         [&](TEsempioR& e) {
             e.m->GestioneAste.setTipSezione(PianoR, ColonnaR, rett, false);
             e.m->GestioneAste.setTipSezione(PianoR, TraveR, rett, true);
         },
         cls, rett, 0, tra, rett},
        {"ImpostaSezioneAsta", {}, [&](TEsempioR& e) { e.m->ImpostaSezioneAsta(PianoR, ColonnaR, rett); }, cls, rett, 0, tra,
         tra},
        {"frame delle aste", {}, [&](TEsempioR& e) { frame(e, ColonnaR, rett); }, cls, rett, 0, tra, tra},
        {"frame della trave", {}, [&](TEsempioR& e) { frame(e, TraveR, rett); }, cls, cls, 0, tra, rett},
        {"copia proprietà", [&](TEsempioR& e) { e.m->GestioneAste.setTipSezione(PianoR, AltraR, rett); },
         [&](TEsempioR& e) {
             TCampiCopiaAsta campi;
             campi.Sezione = true, campi.Carichi = false;
             CopiaProprietaAsta(*e.m, {PianoR, AltraR}, {PianoR, ColonnaR}, campi);
         },
         cls, rett, 0, tra, tra},
        {"setRotazione colonna", {}, [&](TEsempioR& e) { e.m->GestioneAste.setRotazione(PianoR, ColonnaR, 30); }, cls, cls,
         30, tra, tra},
        // The whole member written at once, by a caller that knows nothing
        // of the records (its own notice code, its own group).
        {"Sostituisci della colonna",
         {},
         [&](TEsempioR& e) {
             TElementoAsta x = e.m->GestioneAste.Elem(PianoR, ColonnaR);
             x.Asta.Sezione = static_cast<int16_t>(rett), x.Asta.Rotazione = 30;
             e.m->GestioneAste.Sostituisci(PianoR, ColonnaR, x, GetEventoModifica_Info(12, 4), true);
         },
         cls, rett, 30, tra, tra},
        {"Sostituisci della trave",
         {},
         [&](TEsempioR& e) {
             TElementoAsta x = e.m->GestioneAste.Elem(PianoR, TraveR);
             x.Asta.Sezione = static_cast<int16_t>(rett);
             e.m->GestioneAste.Sostituisci(PianoR, TraveR, x, 0, true);
         },
         cls, cls, 0, tra, rett},
        {"Sostituisci in un gruppo",
         {},
         [&](TEsempioR& e) {
             TElementoAsta x = e.m->GestioneAste.Elem(PianoR, ColonnaR), y = e.m->GestioneAste.Elem(PianoR, TraveR);
             x.Asta.Sezione = y.Asta.Sezione = static_cast<int16_t>(rett);
             e.m->GestioneAste.Sostituisci(PianoR, ColonnaR, x, 0, false);
             e.m->GestioneAste.Sostituisci(PianoR, TraveR, y, 0, false);
             e.m->terminaGruppoOpInput(GetEventoModifica_Info(CodiceElemento::Aste, CodiceOperazione::ModificatiPiu));
         },
         cls, rett, 0, tra, rett},
        // A type deleted below the member's: member and records move down one.
        {"tipologia eliminata sotto",
         [&](TEsempioR& e) {
             e.m->GestioneAste.setTipSezione(PianoR, ColonnaR, rett);
             e.m->GestioneAste.setTipSezione(PianoR, TraveR, rett);
         },
         [&](TEsempioR& e) { e.m->CancellaTipologia(libera); },
         rett, rett - 1, 0, rett, rett - 1},
        // A record without its member number (older archives) is the
        // column's by its fixed line.
        {"record senza numero d'asta", [&](TEsempioR& e) { e.m->Pilastri.Mut(5, PianoR).NumAsta = 0; },
         [&](TEsempioR& e) { e.m->GestioneAste.setTipSezione(PianoR, ColonnaR, rett); },
         cls, rett, 0, tra, tra},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto e = EsempioR();
        auto& m = *e.m;
        if (c.prepara) {
            c.prepara(e);
            m.SvuotaStoria();
        }
        { SCOPED_TRACE("prima"); RecordR(m, c.colonnaPrima, 0, c.travePrima); }
        c.scrivi(e);
        EXPECT_FALSE(m.GruppoAperto());
        { SCOPED_TRACE("dopo"); RecordR(m, c.colonnaDopo, c.rotazioneDopo, c.traveDopo); }
        m.Annulla();
        { SCOPED_TRACE("annulla"); RecordR(m, c.colonnaPrima, 0, c.travePrima); }
        m.Ripeti();
        { SCOPED_TRACE("ripeti"); RecordR(m, c.colonnaDopo, c.rotazioneDopo, c.traveDopo); }
        auto r = RiapriR(m, "modello");
        { SCOPED_TRACE("riaperto"); RecordR(*r, c.colonnaDopo, c.rotazioneDopo, c.traveDopo); }
    }
}

// A beam the 3D editor splits stays one beam-line record between its two
// fixed lines (the line's loads and infill are read once by it), and the
// record reaches every piece along its line: after the split, after undo,
// redo and reopening. The seismic beam rules read every piece: a narrow
// middle piece of the split beam 1-2 is found (b = 18 < 20 cm).
TEST(RecordFiliAste, TraveSpezzataConIlRecordSuOgniPezzo)
{
    struct TCasoS {
        const char* nome;
        // Splits member 10 (line 1 to line 2) and returns
        // its pieces from line 1.
        std::function<std::vector<int>(TInputMovra&)> spezza;
    };
    auto punto = [](const TInputMovra& m, double u) {
        const TNodo a = m.GestioneNodi.getNodo(PianoR, 1), b = m.GestioneNodi.getNodo(PianoR, 2);
        return vantor::TPoint3DS{static_cast<float>(a.X + u * (b.X - a.X)), static_cast<float>(a.Y + u * (b.Y - a.Y)),
                                 static_cast<float>(a.Z + u * (b.Z - a.Z))};
    };
    const TCasoS casi[] = {
        {"in due a un terzo",
         [&](TInputMovra& m) { return std::vector<int>{TraveR, SpezzaAsta(m, PianoR, TraveR, punto(m, 1.0 / 3)).NumAsta}; }},
        {"in tre parti uguali",
         [&](TInputMovra& m) {
             std::vector<int> v;
             for (const auto& p : SpezzaAstaInParti(m, PianoR, TraveR, 3))
                 v.push_back(p.Num);
             return v;
         }},
        // The far piece split again: its new piece comes last along the line.
        {"il secondo pezzo spezzato ancora",
         [&](TInputMovra& m) {
             const int b = SpezzaAsta(m, PianoR, TraveR, punto(m, 0.25)).NumAsta;
             const int c = SpezzaAsta(m, PianoR, b, punto(m, 0.75)).NumAsta;
             return std::vector<int>{TraveR, b, c};
         }},
        // The near piece split again: the record's own member keeps line 1.
        {"il primo pezzo spezzato ancora",
         [&](TInputMovra& m) {
             const int c = SpezzaAsta(m, PianoR, TraveR, punto(m, 0.75)).NumAsta;
             const int b = SpezzaAsta(m, PianoR, TraveR, punto(m, 0.25)).NumAsta;
             return std::vector<int>{TraveR, b, c};
         }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto e = EsempioR();
        auto& m = *e.m;
        int t = 0;
        for (int k = 1; k <= m.Travi.numElementi(PianoR); ++k)
            if (m.Travi.Elem(PianoR, k).NumAsta == TraveR)
                t = k;
        ASSERT_GT(t, 0);
        ASSERT_EQ(m.Travi.Elem(PianoR, t).Filo1, 1);
        ASSERT_EQ(m.Travi.Elem(PianoR, t).Filo2, 2);
        EXPECT_EQ(m.AsteDellaTrave(PianoR, t), std::vector<int>{TraveR});
        const auto travi = m.Travi.Dati();
        const std::vector<int> pezzi = c.spezza(m);
        ASSERT_EQ(m.GestioneAste.getAsta1(PianoR, TraveR).Filo1, 1);
        EXPECT_EQ(m.Travi.Dati(), travi);
        EXPECT_EQ(m.AsteDellaTrave(PianoR, t), pezzi);
        while (m.PuoAnnullare())
            m.Annulla();
        EXPECT_EQ(m.Travi.Dati(), travi);
        EXPECT_EQ(m.AsteDellaTrave(PianoR, t), std::vector<int>{TraveR});
        while (m.PuoRipetere())
            m.Ripeti();
        EXPECT_EQ(m.AsteDellaTrave(PianoR, t), pezzi);
        auto r = RiapriR(m, "spezzata");
        EXPECT_EQ(r->AsteDellaTrave(PianoR, t), pezzi);

        // The seismic beam rules on every piece.
        m.ModificaDatiGenerali([](TStrutturaDatiGenerali& d) {
            d.Codici.Normativa = vantor::TNormativa::DM2018;
            d.Regole.RegoleTraviSismiche = 1;
        });
        femprep::TOpzioniValidazione o;
        o.sismico = true;
        auto strette = [&] {
            femprep::TVetPreparaDatiCalcoloErrori errori;
            femprep::ValidaModelloPreparazione(m, o, nullptr, errori);
            return std::count_if(errori.begin(), errori.end(), [](const auto& x) {
                return x.tipo == femprep::TE_TraveTroppoStretta && x.a == 1 && x.b == 2 && x.c == PianoR;
            });
        };
        EXPECT_EQ(strette(), 0);
        vantor2::TSezione s = m.EditorTipologie.Tipologia(e.trave);
        s.Nome = "Trave 18x60", s.D[1] = 18, s.D[2] = 60;
        m.GestioneAste.setTipSezione(PianoR, pezzi[1], m.AggiungiTipologia(s));
        EXPECT_EQ(strette(), 1);
    }
}

// Deleting pieces of a beam split in three keeps the line's record while a
// piece remains: it names the next piece along the line from line 1 and
// takes its type (the middle piece is 18 x 60), the later members moving
// down one number; it goes only with the last piece. Undo gives back the
// records exactly; saved and reopened, the records read the same and ask
// no correction. Hand figures: riferimenti/record_fili_aste.py.
TEST(RecordFiliAste, PezziDellaTraveCancellatiColRecordDellaLinea)
{
    struct TCasoC {
        const char* nome;
        std::vector<int> cancellati; // pieces deleted, 0 1 2 from line 1, in this order
    };
    const TCasoC casi[] = {
        {"il primo", {0}}, {"quello di mezzo", {1}}, {"l'ultimo", {2}}, {"tutti", {0, 1, 2}}, {"tutti dall'ultimo", {2, 1, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto e = EsempioR();
        auto& m = *e.m;
        const int t = m.Travi.getNumTraveFF(1, 2, PianoR);
        ASSERT_GT(t, 0);
        std::vector<int> pezzi;
        for (const auto& p : SpezzaAstaInParti(m, PianoR, TraveR, 3))
            pezzi.push_back(p.Num);
        vantor2::TSezione s = m.EditorTipologie.Tipologia(e.trave);
        s.Nome = "Trave 18x60", s.D[1] = 18, s.D[2] = 60;
        const int stretta = m.AggiungiTipologia(s);
        m.GestioneAste.setTipSezione(PianoR, pezzi[1], stretta);
        ASSERT_EQ(m.AsteDellaTrave(PianoR, t), pezzi);
        const auto travi = m.Travi.Dati();
        const int numTravi = m.Travi.numElementi(PianoR);
        std::vector<int> tolti;
        for (int k : c.cancellati) {
            const int o = pezzi[static_cast<std::size_t>(k)];
            const int ora = o - static_cast<int>(std::count_if(tolti.begin(), tolti.end(), [&](int d) { return d < o; }));
            m.CancellaAsta(PianoR, ora);
            tolti.push_back(o);
        }
        // The pieces left, from line 1, with their numbers now.
        std::vector<int> restano;
        for (int o : pezzi)
            if (std::find(tolti.begin(), tolti.end(), o) == tolti.end())
                restano.push_back(o - static_cast<int>(std::count_if(tolti.begin(), tolti.end(), [&](int d) { return d < o; })));
        const auto attese = [&](const TInputMovra& x) {
            const int r = x.Travi.getNumTraveFF(1, 2, PianoR);
            if (restano.empty()) {
                EXPECT_EQ(r, 0);
                EXPECT_EQ(x.Travi.numElementi(PianoR), numTravi - 1);
                return;
            }
            ASSERT_EQ(r, t);
            EXPECT_EQ(x.Travi.numElementi(PianoR), numTravi);
            EXPECT_EQ(x.Travi.Elem(PianoR, r).NumAsta, restano.front());
            EXPECT_EQ(x.Travi.Elem(PianoR, r).Sezione, x.GestioneAste.getAsta1(PianoR, restano.front()).Sezione);
            EXPECT_EQ(x.AsteDellaTrave(PianoR, r), restano);
        };
        attese(m);
        const auto dopo = m.Travi.Dati();
        auto r = RiapriR(m, "cancellata");
        EXPECT_FALSE(r->ModificatoInApertura());
        EXPECT_EQ(r->Travi.Dati(), dopo);
        attese(*r);
        for (std::size_t k = 0; k < c.cancellati.size(); ++k)
            m.Annulla();
        EXPECT_EQ(m.Travi.Dati(), travi);
        EXPECT_EQ(m.AsteDellaTrave(PianoR, t), pezzi);
        while (m.PuoRipetere())
            m.Ripeti();
        EXPECT_EQ(m.Travi.Dati(), dopo);
        attese(m);
    }
}

// The outline of a 30 x 60 column turned by 30 degrees through the member:
// the column's outline that the joint and wall checks read turns with it.
TEST(RecordFiliAste, ContornoDellaColonnaRuotataDallAsta)
{
    auto e = EsempioR();
    auto& m = *e.m;
    m.GestioneAste.setTipSezione(PianoR, ColonnaR, e.rett);
    const auto semiassi = [&] {
        const auto anelli = checkdata::ContornoPilastro(m, m.EditorTipologie.Tipologia(e.rett), 5, PianoR);
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (const auto& q : anelli.at(0)) {
            x0 = std::min(x0, q.X), x1 = std::max(x1, q.X);
            y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
        }
        return std::pair<double, double>((x1 - x0) / 2.0, (y1 - y0) / 2.0);
    };
    const auto diritto = semiassi();
    EXPECT_NEAR(diritto.first, 15.0, 1e-3);
    EXPECT_NEAR(diritto.second, 30.0, 1e-3);
    m.GestioneAste.setRotazione(PianoR, ColonnaR, 30);
    const auto ruotato = semiassi();
    EXPECT_NEAR(ruotato.first, 27.9904, 1e-3);
    EXPECT_NEAR(ruotato.second, 33.4808, 1e-3);
}

// Friction pendulums written on the ground storey's columns by the members'
// setter (as the isolator fixtures do): the storey is found isolated.
TEST(RecordFiliAste, IsolatoriDelleAsteTrovatiDaiRecordDeiFili)
{
    auto e = EsempioR();
    auto& m = *e.m;
    EXPECT_TRUE(checkdata::PianiConIsolatori(m).empty());
    int colonne = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(PianoR); ++n)
        if (m.GestioneAste.getAsta1(PianoR, n).TipoAsta == TTipoAsta::Pilastro) {
            m.GestioneAste.setTipSezione(PianoR, n, e.pendolo);
            ++colonne;
        }
    EXPECT_EQ(colonne, 9);
    EXPECT_EQ(checkdata::PianiConIsolatori(m), std::vector<int>{PianoR});
    for (int f = 1; f <= 9; ++f)
        EXPECT_EQ(m.Pilastri.getPilastro(f, PianoR).Sezione, e.pendolo) << "filo " << f;
}

namespace {

std::string LeggiR(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> RigheR(const std::string& s)
{
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

std::string NomeR(const TInputMovra& m, int tipo)
{
    return std::to_string(tipo) + " \"" + m.EditorTipologie.Tipologia(tipo).Nome + "\"";
}

// Half extents (cm) of the outline of column type `tipo` on fixed line
// `filo`, as the joint and wall checks read it.
std::pair<double, double> SemiassiR(const TInputMovra& m, int tipo, int filo, int piano)
{
    const auto anelli = checkdata::ContornoPilastro(m, m.EditorTipologie.Tipologia(tipo), filo, piano);
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (const auto& q : anelli.at(0)) {
        x0 = std::min(x0, q.X), x1 = std::max(x1, q.X);
        y0 = std::min(y0, q.Y), y1 = std::max(y1, q.Y);
    }
    return {(x1 - x0) / 2.0, (y1 - y0) / 2.0};
}

} // namespace

// Archives an older program wrote with the records out of step with their
// members (two section types or two turns for one column or beam). Opening
// gives every record its member's, the one the solver was given, says so in
// one line per record, and leaves every other datum as it was: the opened
// model saves byte for byte as the same model written right.
const std::string ChiusuraR = "Il progetto è stato corretto all'apertura e risulta modificato: l'archivio resta "
                              "com'era finché non lo si salva.";

TEST(RecordFiliAste, ArchivioConRecordDiscordiApertoConLeAste)
{
    const auto e0 = EsempioR();
    const int cls = e0.cls, tra = e0.trave, rett = e0.rett, libera = e0.libera;
    const std::string chiusa = "; vale quella dell'asta, con cui è fatto il calcolo";
    struct TCasoR {
        const char* nome;
        // The archive as it was left, and the same model written right.
        std::function<void(TEsempioR&)> guasta, giusta;
        std::vector<std::string> righe;
        std::function<void(const TInputMovra& letto)> controlla;
    };
    const std::string p5 = "Pilastro del filo 5 al piano 1: il filo aveva la tipologia ";
    const TCasoR casi[] = {
        {"concordi", {}, {}, {}, {}},
        {"tipologia del filo", [&](TEsempioR& e) { e.m->Pilastri.Mut(5, PianoR).Sezione = static_cast<int16_t>(libera); },
         {},
         {p5 + NomeR(*e0.m, libera) + ", l'asta 5 la tipologia " + NomeR(*e0.m, cls) + chiusa},
         [&](const TInputMovra& m) {
             int filo = 5;
             EXPECT_EQ(checkdata::TipologiaPilastroSuFilo(m, filo, PianoR), cls);
         }},
        // The member turned and retyped without its record: the outline the
        // checks read turns with the member once opened.
        {"tipologia e rotazione dell'asta",
         [&](TEsempioR& e) {
             auto& a = e.m->GestioneAste.MutElem(PianoR, ColonnaR).Asta;
             a.Sezione = static_cast<int16_t>(rett), a.Rotazione = 30;
             const auto prima = SemiassiR(*e.m, rett, 5, PianoR);
             EXPECT_NEAR(prima.first, 15.0, 1e-3);
             EXPECT_NEAR(prima.second, 30.0, 1e-3);
         },
         [&](TEsempioR& e) {
             e.m->GestioneAste.setTipSezione(PianoR, ColonnaR, rett);
             e.m->GestioneAste.setRotazione(PianoR, ColonnaR, 30);
         },
         {p5 + NomeR(*e0.m, cls) + " ruotata di 0°, l'asta 5 la tipologia " + NomeR(*e0.m, rett) + " ruotata di 30°" +
          chiusa},
         [&](const TInputMovra& m) {
             const auto dopo = SemiassiR(m, rett, 5, PianoR);
             EXPECT_NEAR(dopo.first, 27.9904, 1e-3);
             EXPECT_NEAR(dopo.second, 33.4808, 1e-3);
         }},
        {"tipologia della trave",
         [&](TEsempioR& e) {
             for (int t = 1; t <= e.m->Travi.numElementi(PianoR); ++t)
                 if (e.m->Travi.Elem(PianoR, t).NumAsta == TraveR)
                     e.m->Travi.MutElem(PianoR, t).Sezione = static_cast<int16_t>(rett);
         },
         {},
         {"Trave tra i fili 1 e 2 al piano 1: la trave aveva la tipologia " + NomeR(*e0.m, rett) + ", l'asta 10 la tipologia " +
          NomeR(*e0.m, tra) + chiusa},
         {}},
        // A record without its member number is the column's by its line.
        {"record senza numero d'asta",
         [&](TEsempioR& e) {
             e.m->Pilastri.Mut(5, PianoR).NumAsta = 0;
             e.m->Pilastri.Mut(5, PianoR).Sezione = static_cast<int16_t>(libera);
         },
         [&](TEsempioR& e) { e.m->Pilastri.Mut(5, PianoR).NumAsta = 0; },
         {p5 + NomeR(*e0.m, libera) + ", l'asta 5 la tipologia " + NomeR(*e0.m, cls) + chiusa},
         {}},
        // A member without a type is no column to write into its line.
        {"asta senza tipologia", [&](TEsempioR& e) { e.m->GestioneAste.MutElem(PianoR, ColonnaR).Asta.Sezione = 0; },
         [&](TEsempioR& e) { e.m->GestioneAste.MutElem(PianoR, ColonnaR).Asta.Sezione = 0; }, {}, {}},
        // Several storeys: one line each, by storey.
        {"piani diversi",
         [&](TEsempioR& e) {
             e.m->Pilastri.Mut(9, 3).Rotazione = 15;
             e.m->Pilastri.Mut(2, 2).Sezione = static_cast<int16_t>(libera);
         },
         {},
         {"Pilastro del filo 2 al piano 2: il filo aveva la tipologia " + NomeR(*e0.m, libera) + ", l'asta 2 la tipologia " +
              NomeR(*e0.m, cls) + chiusa,
          "Pilastro del filo 9 al piano 3: il filo aveva la tipologia " + NomeR(*e0.m, cls) +
              " ruotata di 15°, l'asta 9 la tipologia " + NomeR(*e0.m, cls) + " ruotata di 0°" + chiusa},
         {}},
    };
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "record_fili_aste_archivio";
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto e = EsempioR();
        if (c.guasta)
            c.guasta(e);
        e.m->SalvaFile(dir / "guasto");
        const std::string scritto = LeggiR(dir / ("guasto" + std::string(SuffissoFileModello)));
        TInputMovra letto;
        bool conv = false;
        int esito = -1;
        ASSERT_TRUE(letto.ApriFile(dir / "guasto", false, conv, esito));
        EXPECT_EQ(esito, c.righe.empty() ? 0 : 1);
        // The lines, then once that the project is now unlike its archive.
        auto righe = c.righe;
        if (!righe.empty())
            righe.push_back(ChiusuraR);
        EXPECT_EQ(RigheR(letto.MessaggioApertura()), righe);
        EXPECT_EQ(letto.ModificatoInApertura(), !c.righe.empty());
        // Opening writes nothing back: the archive stays as it came.
        EXPECT_EQ(LeggiR(dir / ("guasto" + std::string(SuffissoFileModello))), scritto);
        EXPECT_FALSE(letto.PuoAnnullare());
        if (c.controlla)
            c.controlla(letto);
        // Once opened, the model is the right one in every datum.
        auto g = EsempioR();
        if (c.giusta)
            c.giusta(g);
        auto giusto = RiapriR(*g.m, "giusto");
        EXPECT_TRUE(letto.DatiUguali(*giusto));
        letto.SalvaFile(dir / "letto");
        giusto->SalvaFile(dir / "giusto");
        EXPECT_EQ(LeggiR(dir / ("letto" + std::string(SuffissoFileModello))),
                  LeggiR(dir / ("giusto" + std::string(SuffissoFileModello))));
    }
    fs::remove_all(dir);
}

// Members the 3D editor draws between nodes: a column from one storey to
// the next on a fixed line, or a beam between two fixed lines of a storey,
// gets the column or beam-line record the plan editor gives it (the line's
// levels from its nodes), in the same undo step; any other member none.
TEST(RecordFiliAste, AsteDelModellatore3DConIlRecordDelFilo)
{
    constexpr int Filo = 10;       // a line added at (1500, 450), beside line 6
    constexpr float H = 320;       // the example's storey height (cm)
    struct TCaso3D {
        const char* nome;
        std::function<TPianoNum(TEsempioR&)> disegna;
        int pianoColonna;   // the storey of the column record made, 0 none
        float quotaIni, quotaFin;
        bool trave;         // a beam-line record 6-10 on storey 1
    };
    const TCaso3D casi[] = {
        {"colonna dal basso", [](TEsempioR& e) { return IntroduciAsta(*e.m, 0, Filo, 1, Filo, e.rett); }, 1, 0, 320, false},
        {"colonna dall'alto", [](TEsempioR& e) { return IntroduciAsta(*e.m, 2, Filo, 1, Filo, e.rett); }, 2, 320, 640, false},
        {"colonna su due piani", [](TEsempioR& e) { return IntroduciAsta(*e.m, 0, Filo, 2, Filo, e.rett); }, 0, 0, 0, false},
        {"trave tra due fili", [](TEsempioR& e) { return IntroduciAsta(*e.m, 1, 6, 1, Filo, e.trave); }, 0, 0, 0, true},
        {"trave dai punti scelti",
         [](TEsempioR& e) {
             std::string errore;
             std::vector<TInfoElemMod3d> punti(3);
             punti[1] = {0, 6, 1, TTipoElemMod3d::EM_Nodo};
             punti[2] = {0, Filo, 1, TTipoElemMod3d::EM_Nodo};
             const auto fatte = IntroduciAsteDaPunti(*e.m, punti, e.trave, errore);
             EXPECT_EQ(errore, "");
             return fatte.at(0);
         },
         0, 0, 0, true},
        {"asta inclinata", [](TEsempioR& e) { return IntroduciAsta(*e.m, 0, Filo, 1, 6, e.trave); }, 0, 0, 0, false},
        {"mensola dal filo",
         [](TEsempioR& e) {
             return TPianoNum{1, IntroduciMensola(*e.m, 1, Filo, {1500, 700, H}, e.trave).NumAsta};
         },
         0, 0, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto e = EsempioR();
        auto& m = *e.m;
        ASSERT_EQ(m.AggiungiFiloFisso(1500, 450), Filo);
        m.SvuotaStoria();
        const int traviPrima = m.Travi.numElementi(PianoR);
        const auto nessuno = [&](const TInputMovra& x) {
            for (int s = 0; s <= 3; ++s)
                EXPECT_EQ(x.Pilastri.getPilastro(Filo, s), TPilastro{}) << "piano " << s;
            EXPECT_EQ(x.Travi.numElementi(PianoR), traviPrima);
        };
        { SCOPED_TRACE("prima"); nessuno(m); }
        const TPianoNum a = c.disegna(e);
        EXPECT_FALSE(m.GruppoAperto());
        const auto fatto = [&](const TInputMovra& x) {
            const auto asta = x.GestioneAste.getAsta1(a.Piano, a.Num);
            for (int s = 0; s <= 3; ++s) {
                const auto p = x.Pilastri.getPilastro(Filo, s);
                if (c.pianoColonna == 0 || s != c.pianoColonna) {
                    EXPECT_EQ(p, TPilastro{}) << "piano " << s;
                    continue;
                }
                EXPECT_EQ(a.Piano, s);
                EXPECT_EQ(p.NumAsta, a.Num);
                EXPECT_EQ(p.Sezione, asta.Sezione);
                EXPECT_FLOAT_EQ(p.Rotazione, 0);
                EXPECT_FLOAT_EQ(p.QuotaIni, c.quotaIni);
                EXPECT_FLOAT_EQ(p.QuotaFin, c.quotaFin);
                EXPECT_FLOAT_EQ(p.Altezza, H);
                int filo = Filo;
                EXPECT_EQ(checkdata::TipologiaPilastroSuFilo(x, filo, s), asta.Sezione);
            }
            EXPECT_EQ(x.Travi.numElementi(PianoR), traviPrima + (c.trave ? 1 : 0));
            if (c.trave) {
                const TTrave* t = TraveDiR(x, PianoR, a.Num);
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->Sezione, asta.Sezione);
                EXPECT_EQ(x.Travi.getNumTraveFF(6, Filo, PianoR), x.Travi.numElementi(PianoR));
            }
        };
        { SCOPED_TRACE("dopo"); fatto(m); }
        m.Annulla();
        { SCOPED_TRACE("annulla"); nessuno(m); }
        m.Ripeti();
        { SCOPED_TRACE("ripeti"); fatto(m); }
        auto r = RiapriR(m, "modello3d");
        { SCOPED_TRACE("riaperto"); fatto(*r); }
        // The record is the member's: a turn given to the column reaches
        // the outline the checks read.
        if (c.pianoColonna > 0) {
            r->GestioneAste.setRotazione(a.Piano, a.Num, 30);
            EXPECT_FLOAT_EQ(r->Pilastri.getPilastro(Filo, c.pianoColonna).Rotazione, 30);
            const auto q = SemiassiR(*r, e.rett, Filo, c.pianoColonna);
            EXPECT_NEAR(q.first, 27.9904, 1e-3);
            EXPECT_NEAR(q.second, 33.4808, 1e-3);
        }
    }
}
