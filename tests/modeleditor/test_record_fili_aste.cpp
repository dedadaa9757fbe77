// A member's section type and turn, whoever writes them, reach the column
// record of its fixed line and the beam-line record it was made from: every
// way of writing them (the member's own setters, the model's checked call,
// the 3D editor's member frame and property copy, a type deleted below it)
// leaves the records, and the line's type that the checks read, equal to the
// member, after undo, redo and reopening too. Hand figures:
// riferimenti/record_fili_aste.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/preparation/UGeometriaFili.h"
#include "checkdata/preparation/UModelloVerifiche.h"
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
