/*
 * Runs the structural analysis, stores its input and results in one binary file, and answers
 * result queries from that file. A save solves the model, writes the header, the input, the plot
 * data, the wall borders and the load cases, ends with an index of the checks, and puts the file
 * in place by a rename. A query first loads all but the load cases, a content that readers of one
 * file can share; single cases are then read through the index offsets and cached. Static cases
 * give signed values, while spectral quantities that are not stored are rebuilt mode by mode and
 * combined into magnitudes. Naming another file or starting a save drops content and caches
 * together, so references obtained earlier may end with them.
 */
#include "platform/corlin/Sef_udaticalcolo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

#include <sys/stat.h>
#include <time.h>

#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Sistemaoperativo.h"
#include "platform/vantor/TempiFile.h"

namespace corlin {

namespace {

// These eight bytes open the file, followed by the 4-byte version and the 8-byte index position.
// The header therefore takes 8 + 4 + 8 = 20 bytes, which is where the smallest accepted file
// length and the smallest accepted index position in Carica come from.
constexpr char Magia[8] = {'M', 'O', 'V', 'R', 'A', 'S', 'E', 'F'};
// 2: plate groups in the input and spectral plate forces in the cases.
// 3: the vertical curves of the states and each member's own vertical
// period in the input, the member load factors of a case.
constexpr int32_t Versione = 3;

// Carica compares exception texts with this constant to tell its own message from one raised by
// the stream, so the text thrown and the text compared must stay the same object or at least the
// same words.
const std::string TestoDanneggiato =
    "Il file dei risultati del calcolo è danneggiato o incompleto: eseguire di nuovo il calcolo";

// ---------------------------------------------------------------- writing

struct W {
    // The stream is held by reference: the writer owns nothing and must not outlive it. Its
    // helpers fix the binary layout, so each one has a counterpart in the reader with the same
    // width and order, and a change on one side needs the same change on the other and a new
    // Versione.
    vantor::TFlusso& s;
    void d(double v) { s.ScriviDouble(v); }
    void i(int32_t v) { s.ScriviInteger(v); }
    void b(uint8_t v) { s.ScriviByte(v); }
    // Counts go out as 64-bit integers whatever the width of size_t, and every list is preceded by
    // its count, so an empty list still takes 8 bytes. The minimum sizes used on the reading side
    // rely on that.
    void n(std::size_t c) { s.ScriviInt64(static_cast<int64_t>(c)); }
    void str(const std::string& t) { s.ScriviAnsiString(t); }
    template <std::size_t N>
    void ad(const std::array<double, N>& a) { for (double x : a) d(x); }
    template <std::size_t N>
    void ai(const std::array<int32_t, N>& a) { for (int32_t x : a) i(x); }
    // The elements are written as one raw block after their count: three doubles give 8 + 24 = 32
    // bytes. An empty vector stops after the count, since its data pointer may be null.
    void vd(const std::vector<double>& v) { n(v.size()); if (!v.empty()) s.ScriviBytes(v.data(), v.size() * 8); }
    void vf(const std::vector<float>& v) { n(v.size()); if (!v.empty()) s.ScriviBytes(v.data(), v.size() * 4); }
    void vi(const std::vector<int32_t>& v) { n(v.size()); if (!v.empty()) s.ScriviBytes(v.data(), v.size() * 4); }
    void vb(const std::vector<uint8_t>& v) { n(v.size()); if (!v.empty()) s.ScriviBytes(v.data(), v.size()); }
    // Writes the count and then lets the callable write each element in order. The callable must
    // produce at least as many bytes per element as the minimum given to the matching read,
    // otherwise a good file would be refused as damaged.
    template <class T, class F>
    void v(const std::vector<T>& x, F f) { n(x.size()); for (const auto& e : x) f(e); }
    void p3(const TVetSefPunto3D& x) { v(x, [&](const TSefPunto3D& p) { d(p.X); d(p.Y); d(p.Z); }); }
    void sp(const TVetSefSpostamentiImposti& x) { v(x, [&](const TSefSpostamentiImposti& p) { ad(p); }); }
    void car(const TSefVetCarico& x) { v(x, [&](const TSefCarico& c) { d(c.Xi); d(c.Yi); d(c.Zi); d(c.Xf); d(c.Yf); d(c.Zf); d(c.Ti); d(c.Tf); }); }
};

struct R {
    // Reads back what the writer produced, in the same order and through the same stream. There
    // are no field tags in the file, so one field skipped or read with another width shifts
    // everything after it.
    vantor::TFlusso& s;
    double d() { return s.LeggiDouble(); }
    int32_t i() { return s.LeggiInteger(); }
    uint8_t b() { return s.LeggiByte(); }
    // Reads a list count and refuses one that the rest of the file cannot hold, given the least
    // number of bytes an element can take. With 100 bytes left and a minimum of 24, a count of 4
    // passes and 5 throws. This comes before any resize, so a corrupt count cannot ask for a huge
    // allocation. A minimum of 0 turns the upper check off and avoids the division.
    std::size_t n(std::size_t minimo)
    {
        const int64_t c = s.LeggiInt64();
        if (c < 0 || (minimo > 0 && static_cast<uint64_t>(c) > static_cast<uint64_t>(s.Rimanenti()) / minimo))
            throw vantor::EFileDanneggiato(TestoDanneggiato);
        return static_cast<std::size_t>(c);
    }
    std::string str() { return s.LeggiAnsiString(); }
    template <std::size_t N>
    void ad(std::array<double, N>& a) { for (double& x : a) x = d(); }
    template <std::size_t N>
    void ai(std::array<int32_t, N>& a) { for (int32_t& x : a) x = i(); }
    void vd(std::vector<double>& v) { v.resize(n(8)); if (!v.empty()) s.LeggiBytes(v.data(), v.size() * 8); }
    void vf(std::vector<float>& v) { v.resize(n(4)); if (!v.empty()) s.LeggiBytes(v.data(), v.size() * 4); }
    void vi(std::vector<int32_t>& v) { v.resize(n(4)); if (!v.empty()) s.LeggiBytes(v.data(), v.size() * 4); }
    void vb(std::vector<uint8_t>& v) { v.resize(n(1)); if (!v.empty()) s.LeggiBytes(v.data(), v.size()); }
    // The vector is sized first and its elements are then filled in place, so the callable gets a
    // reference to an existing element. The minimum is a lower bound on the bytes of one element:
    // nested lists count only the 8 bytes of their own length, as they may be empty.
    template <class T, class F>
    void v(std::vector<T>& x, std::size_t minimo, F f) { x.resize(n(minimo)); for (auto& e : x) f(e); }
    // A point is three doubles, hence the minimum of 24 bytes; the imposed displacements below
    // take 48 (six doubles) and a distributed load 64 (eight doubles).
    void p3(TVetSefPunto3D& x) { v(x, 24, [&](TSefPunto3D& p) { p.X = d(); p.Y = d(); p.Z = d(); }); }
    void sp(TVetSefSpostamentiImposti& x) { v(x, 48, [&](TSefSpostamentiImposti& p) { ad(p); }); }
    void car(TSefVetCarico& x) { v(x, 64, [&](TSefCarico& c) { c.Xi = d(); c.Yi = d(); c.Zi = d(); c.Xf = d(); c.Yf = d(); c.Zf = d(); c.Ti = d(); c.Tf = d(); }); }
};


// The sequence of calls is the file format. LeggiInput repeats it field by field, so a field
// added, removed or moved here must change there too, together with Versione, or older files would
// be read out of step instead of being refused.
void ScriviInput(W& w, const TSefInput& s)
{
    w.b(s.TipoAnalisiH); w.b(s.TipoAnalisiV); w.b(s.TipoAnalisi3); w.b(s.Riservato); w.b(static_cast<uint8_t>(s.Normativa));
    w.i(s.NumNodi); w.i(s.NumSezioni); w.i(s.NumTerreni); w.i(s.NumAste); w.i(s.NumPiastre); w.i(s.NumMaster);
    w.i(s.NumTipParamRigFes); w.i(s.NumPianiReali); w.i(s.NumPiani);
    // Actions are written as the raw memory of the struct, unlike the other records, which go
    // field by field. The layout of TSefAzione is thus part of the file format: a new or reordered
    // member changes the file even if nothing in this function does.
    w.v(s.Azioni, [&](const TSefAzione& a) { w.s.ScriviBytes(&a, sizeof a); });
    w.vb(s.TipiVerifica);
    w.d(s.Gravita); w.d(s.Smorzamento); w.d(s.RealeSismico); w.d(s.CoeffProt);
    w.i(s.Impostazione1); w.b(s.Impostazione2); w.i(s.Impostazione3); w.ad(s.Opzionali);
    w.d(s.MassaModaleMinima); w.b(s.CodiceDM); w.d(s.RealeDM); w.b(s.ByteAnalisi[0]); w.b(s.ByteAnalisi[1]);
    w.b(s.Valutazione); w.b(s.TipoCalcoloPGA); w.b(s.TipoIntervento);
    for (const auto& sp : s.Spettri) { w.vd(sp.Periodi); w.vd(sp.Accelerazioni); }
    for (const auto& sp : s.SpettriVerticali) { w.vd(sp.Periodi); w.vd(sp.Accelerazioni); }
    w.d(s.SpettroDM.ag); w.d(s.SpettroDM.F0); w.d(s.SpettroDM.Tb); w.d(s.SpettroDM.Tc); w.d(s.SpettroDM.Td);
    w.d(s.SpettroDM.S); w.d(s.SpettroDM.q);
    w.i(s.NumModiMax);
    // The lists are written whole from index 0, while the rest of the code numbers nodes, members
    // and plates from 1. Entry 0 travels with the others, so the numbers stored in the model still
    // index the lists directly after reading.
    w.v(s.Nodi, [&](const TSefNodo& n) {
        w.d(n.X); w.d(n.Y); w.d(n.Z); w.i(n.Piano); w.i(n.Riservato28); w.i(n.PianoReale);
        w.i(n.NodoModello); w.ai(n.Vincoli); w.ad(n.Molle); w.p3(n.Forze); w.p3(n.Momenti); w.ad(n.Masse);
        w.sp(n.Spostamenti); w.i(n.Master); w.i(n.PilastroSotto); w.b(n.Fondazione); w.b(n.Plinto); w.vf(n.BloccoCoeff);
    });
    w.v(s.Master, [&](const TSefNodoMaster& n) {
        w.b(n.Tipo); w.b(n.Flag); w.b(n.PosizioneCalcolata); w.i(n.Dipende); w.d(n.X); w.d(n.Y); w.d(n.Z);
        w.i(n.Piano); w.i(n.PianoReale); w.i(n.NodoModello); w.ai(n.Vincoli); w.ad(n.Molle); w.p3(n.Forze);
        w.p3(n.Momenti); w.ad(n.Masse); w.sp(n.Spostamenti); w.vf(n.BloccoCoeff);
    });
    w.v(s.Sezioni, [&](const TSefSezione& x) {
        w.d(x.E); w.d(x.G); w.d(x.Peso); w.ad(x.Geo); w.ad(x.Isolatore); w.b(x.CodiceFondazione); w.i(x.NumeroTipo);
    });
    w.v(s.Terreni, [&](const TSefTerreno& t) { w.ad(t.K); });
    w.v(s.Aste, [&](const TSefAsta& a) {
        w.i(a.Tipo); w.i(a.NodoI); w.i(a.NodoJ); w.i(a.Terreno); w.i(a.Sezione); w.b(a.Origine); w.b(a.Pilastro);
        w.i(a.AstaModello); w.b(a.Suddivisioni); w.b(a.Fondazione); w.d(a.J1); w.d(a.J2);
        w.car(a.CarichiGlobali); w.car(a.CarichiLocali);
        for (const auto& c : a.CarichiEstremi) w.p3(c);
        w.ad(a.DatiGravita); w.ad(a.VincInt.V); w.b(a.VincIntFattori); w.d(a.Angolo); w.d(a.Angolo2);
        w.ad(a.ValoriSezione); w.ad(a.Attributi); w.d(a.MassaLin);
        w.v(a.RigFes, [&](const TSefVettoreI& r) { w.vi(r); });
        w.b(a.Truss); w.vf(a.BloccoCoeff); w.vd(a.ValoriUtente); w.d(a.ZonaRigidaIni); w.d(a.ZonaRigidaFin);
        w.d(a.PeriodoVerticale);
    });
    w.v(s.ParamRigFes, [&](const TSefTipParamRigFes& p) { w.ad(p.F); });
    w.vd(s.PesoG); w.vd(s.PesoQ); w.vd(s.Peso3); w.vd(s.PesoW); w.vd(s.ForzaStaticaX); w.vd(s.ForzaStaticaY);
    w.vb(s.PianoConElementi);
    w.d(s.CoeffPeriodoX); w.d(s.T1X); w.d(s.CoeffPeriodoY); w.d(s.T1Y);
    w.v(s.SezLamOrto, [&](const std::vector<TSefSezLamOrto>& x) {
        w.v(x, [&](const TSefSezLamOrto& l) { w.d(l.ZSup); w.d(l.ZInf); w.d(l.Angolo); w.i(l.Materiale); });
    });
    w.v(s.MatOrto, [&](const TSefMatOrto& m) { w.ad(m); });
    w.v(s.Piastre, [&](const TSefPiastra& p) {
        w.i(p.NumeroGlobale); w.b(p.Tipo); w.i(p.Terreno); w.i(p.UltimoCarLato); w.i(p.NumElementi);
        w.v(p.Elementi, [&](const TElemPiastra& e) {
            w.b(e.Tipo); w.ai(e.Nodi); w.p3(e.CarichiGlobali); w.p3(e.CarichiLocali); w.vd(e.FattoriLati);
        });
        w.v(p.CarLati, [&](const TCarLatoPiastra& c) {
            w.i(c.NodoA); w.i(c.NodoB); w.car(c.CarichiGlobali); w.car(c.CarichiLocali); w.ad(c.CoeffMasse); w.ad(c.Masse);
        });
        w.d(p.E); w.d(p.Nu); w.d(p.Peso); w.d(p.Alfa); w.d(p.Spessore); w.d(p.Valore16);
        w.p3(p.CarichiGlobali); w.p3(p.CarichiLocali); w.ad(p.Masse); w.ad(p.Inerzie); w.ad(p.CoeffMasse);
        for (const auto& a : p.Assi) w.ad(a);
        w.b(p.CodiceElemento); w.vf(p.BloccoCoeff); w.i(p.SezLamOrto);
        w.v(p.Condizioni, [&](const TSefVettoreI& r) { w.vi(r); });
        w.v(p.RigFes, [&](const TSefVettoreI& r) { w.vi(r); });
    });
}

// Mirror of ScriviInput, in the same order. The counts such as NumNodi and NumAste are read as
// plain fields and the lists carry their own lengths; the query methods check the numbers they
// receive against the former and then index the latter.
void LeggiInput(R& r, TSefInput& s)
{
    s.TipoAnalisiH = r.b(); s.TipoAnalisiV = r.b(); s.TipoAnalisi3 = r.b(); s.Riservato = r.b(); s.Normativa = static_cast<vantor::TNormativa>(r.b());
    s.NumNodi = r.i(); s.NumSezioni = r.i(); s.NumTerreni = r.i(); s.NumAste = r.i(); s.NumPiastre = r.i();
    s.NumMaster = r.i(); s.NumTipParamRigFes = r.i(); s.NumPianiReali = r.i(); s.NumPiani = r.i();
    r.v(s.Azioni, 5, [&](TSefAzione& a) { r.s.LeggiBytes(&a, sizeof a); });
    r.vb(s.TipiVerifica);
    s.Gravita = r.d(); s.Smorzamento = r.d(); s.RealeSismico = r.d(); s.CoeffProt = r.d();
    s.Impostazione1 = r.i(); s.Impostazione2 = r.b(); s.Impostazione3 = r.i(); r.ad(s.Opzionali);
    s.MassaModaleMinima = r.d(); s.CodiceDM = r.b(); s.RealeDM = r.d(); s.ByteAnalisi[0] = r.b(); s.ByteAnalisi[1] = r.b();
    // Flags are stored as one byte and turned back into bool by comparing with zero, so any
    // nonzero byte reads as true.
    s.Valutazione = r.b() != 0; s.TipoCalcoloPGA = r.b(); s.TipoIntervento = r.b();
    for (auto& sp : s.Spettri) { r.vd(sp.Periodi); r.vd(sp.Accelerazioni); }
    for (auto& sp : s.SpettriVerticali) { r.vd(sp.Periodi); r.vd(sp.Accelerazioni); }
    s.SpettroDM.ag = r.d(); s.SpettroDM.F0 = r.d(); s.SpettroDM.Tb = r.d(); s.SpettroDM.Tc = r.d(); s.SpettroDM.Td = r.d();
    s.SpettroDM.S = r.d(); s.SpettroDM.q = r.d();
    s.NumModiMax = r.i();
    r.v(s.Nodi, 100, [&](TSefNodo& n) {
        n.X = r.d(); n.Y = r.d(); n.Z = r.d(); n.Piano = r.i(); n.Riservato28 = r.i(); n.PianoReale = r.i();
        n.NodoModello = r.i(); r.ai(n.Vincoli); r.ad(n.Molle); r.p3(n.Forze); r.p3(n.Momenti);
        r.ad(n.Masse); r.sp(n.Spostamenti); n.Master = r.i(); n.PilastroSotto = r.i(); n.Fondazione = r.b() != 0;
        n.Plinto = r.b(); r.vf(n.BloccoCoeff);
    });
    r.v(s.Master, 100, [&](TSefNodoMaster& n) {
        n.Tipo = r.b(); n.Flag = r.b(); n.PosizioneCalcolata = r.b(); n.Dipende = r.i(); n.X = r.d(); n.Y = r.d();
        n.Z = r.d(); n.Piano = r.i(); n.PianoReale = r.i(); n.NodoModello = r.i(); r.ai(n.Vincoli); r.ad(n.Molle);
        r.p3(n.Forze); r.p3(n.Momenti); r.ad(n.Masse); r.sp(n.Spostamenti); r.vf(n.BloccoCoeff);
    });
    r.v(s.Sezioni, 100, [&](TSefSezione& x) {
        x.E = r.d(); x.G = r.d(); x.Peso = r.d(); r.ad(x.Geo); r.ad(x.Isolatore); x.CodiceFondazione = r.b();
        x.NumeroTipo = r.i();
    });
    r.v(s.Terreni, 48, [&](TSefTerreno& t) { r.ad(t.K); });
    r.v(s.Aste, 300, [&](TSefAsta& a) {
        a.Tipo = r.i(); a.NodoI = r.i(); a.NodoJ = r.i(); a.Terreno = r.i(); a.Sezione = r.i(); a.Origine = r.b();
        a.Pilastro = r.b() != 0; a.AstaModello = r.i(); a.Suddivisioni = r.b(); a.Fondazione = r.b() != 0;
        a.J1 = r.d(); a.J2 = r.d(); r.car(a.CarichiGlobali); r.car(a.CarichiLocali);
        for (auto& c : a.CarichiEstremi) r.p3(c);
        r.ad(a.DatiGravita); r.ad(a.VincInt.V); a.VincIntFattori = r.b() != 0; a.Angolo = r.d(); a.Angolo2 = r.d();
        r.ad(a.ValoriSezione); r.ad(a.Attributi); a.MassaLin = r.d();
        r.v(a.RigFes, 8, [&](TSefVettoreI& x) { r.vi(x); });
        a.Truss = r.b() != 0; r.vf(a.BloccoCoeff); r.vd(a.ValoriUtente); a.ZonaRigidaIni = r.d(); a.ZonaRigidaFin = r.d();
        a.PeriodoVerticale = r.d();
    });
    r.v(s.ParamRigFes, 32, [&](TSefTipParamRigFes& p) { r.ad(p.F); });
    r.vd(s.PesoG); r.vd(s.PesoQ); r.vd(s.Peso3); r.vd(s.PesoW); r.vd(s.ForzaStaticaX); r.vd(s.ForzaStaticaY);
    r.vb(s.PianoConElementi);
    s.CoeffPeriodoX = r.d(); s.T1X = r.d(); s.CoeffPeriodoY = r.d(); s.T1Y = r.d();
    r.v(s.SezLamOrto, 8, [&](std::vector<TSefSezLamOrto>& x) {
        r.v(x, 28, [&](TSefSezLamOrto& l) { l.ZSup = r.d(); l.ZInf = r.d(); l.Angolo = r.d(); l.Materiale = r.i(); });
    });
    r.v(s.MatOrto, 72, [&](TSefMatOrto& m) { r.ad(m); });
    r.v(s.Piastre, 200, [&](TSefPiastra& p) {
        p.NumeroGlobale = r.i(); p.Tipo = r.b(); p.Terreno = r.i(); p.UltimoCarLato = r.i(); p.NumElementi = r.i();
        // The least an element can take is its type byte, four 4-byte node numbers and the 8-byte
        // counts of three empty lists: 1 + 16 + 24 = 41. A field added to the record should raise
        // this only by bytes that are written in every case.
        r.v(p.Elementi, 41, [&](TElemPiastra& e) {
            e.Tipo = r.b(); r.ai(e.Nodi); r.p3(e.CarichiGlobali); r.p3(e.CarichiLocali); r.vd(e.FattoriLati);
        });
        r.v(p.CarLati, 120, [&](TCarLatoPiastra& c) {
            c.NodoA = r.i(); c.NodoB = r.i(); r.car(c.CarichiGlobali); r.car(c.CarichiLocali); r.ad(c.CoeffMasse); r.ad(c.Masse);
        });
        p.E = r.d(); p.Nu = r.d(); p.Peso = r.d(); p.Alfa = r.d(); p.Spessore = r.d(); p.Valore16 = r.d();
        r.p3(p.CarichiGlobali); r.p3(p.CarichiLocali); r.ad(p.Masse); r.ad(p.Inerzie); r.ad(p.CoeffMasse);
        for (auto& a : p.Assi) r.ad(a);
        p.CodiceElemento = r.b(); r.vf(p.BloccoCoeff); p.SezLamOrto = r.i();
        r.v(p.Condizioni, 8, [&](TSefVettoreI& x) { r.vi(x); });
        r.v(p.RigFes, 8, [&](TSefVettoreI& x) { r.vi(x); });
    });
}

void ScriviPlot(W& w, const TPlot3DDatiGr& p)
{
    w.v(p.Aste, [&](const TPlot3DDatiAsta& a) { w.ai(a.V); });
    w.v(p.ElementiPiastre, [&](const std::array<int32_t, 8>& a) { w.ai(a); });
    w.v(p.Piastre, [&](const TPlot3DDatiPiastra& x) { w.i(x.Piano); w.i(x.Visione); w.b(x.Materiale); w.b(x.TipoElem); w.d(x.OffsetZ); });
    w.vi(p.TipiPlot);
    w.v(p.Azioni, [&](const TPlot3DAzione& a) { w.str(a.Descrizione); w.b(a.Visibile); });
    w.b(p.Switch1); w.b(p.Switch2);
}

void LeggiPlot(R& r, TPlot3DDatiGr& p)
{
    r.v(p.Aste, 40, [&](TPlot3DDatiAsta& a) { r.ai(a.V); });
    r.v(p.ElementiPiastre, 32, [&](std::array<int32_t, 8>& a) { r.ai(a); });
    // The minimum is exact here because the record has no lists: two integers, two bytes and a
    // double, 8 + 2 + 8 = 18.
    r.v(p.Piastre, 18, [&](TPlot3DDatiPiastra& x) { x.Piano = r.i(); x.Visione = r.i(); x.Materiale = r.b(); x.TipoElem = r.b(); x.OffsetZ = r.d(); });
    r.vi(p.TipiPlot);
    r.v(p.Azioni, 5, [&](TPlot3DAzione& a) { a.Descrizione = r.str(); a.Visibile = r.b() != 0; });
    p.Switch1 = r.b() != 0; p.Switch2 = r.b() != 0;
}

// A wall border is four lists and a storey number per plate group, kept at the group's own index.
// The smallest record is four empty lists and the number, 4 x 8 + 4 = 36 bytes, which is the
// minimum LeggiBordo passes.
void ScriviBordo(W& w, const TNodiEstremiMuro& b)
{
    w.v(b, [&](const TNodiEstremiMuroGruppo& g) { w.vi(g.NodiSopra); w.vb(g.CoppieSopra); w.vi(g.NodiSotto); w.vb(g.CoppieSotto); w.i(g.Piano); });
}

void LeggiBordo(R& r, TNodiEstremiMuro& b)
{
    r.v(b, 36, [&](TNodiEstremiMuroGruppo& g) { r.vi(g.NodiSopra); r.vb(g.CoppieSopra); r.vi(g.NodiSotto); r.vb(g.CoppieSotto); g.Piano = r.i(); });
}

// Modal results sit in the index part of the file and not among the load cases, so a load brings
// every mode shape into memory. The spectral queries combine modes from there without going back
// to the file.
void ScriviModale(W& w, const fem::RisultatiModali& m)
{
    w.v(m.Modi, [&](const fem::DatiModo& d) { w.d(d.Periodo); w.d(d.Frequenza); w.d(d.Omega); w.ad(d.Gamma); w.ad(d.MassaPerc); });
    w.ad(m.MassaTotale); w.ad(m.MassaRaggiunta); w.b(m.Raggiunta); w.i(m.ConteggioSturm);
    w.v(m.Forme, [&](const std::vector<double>& f) { w.vd(f); });
}

void LeggiModale(R& r, fem::RisultatiModali& m)
{
    r.v(m.Modi, 120, [&](fem::DatiModo& d) { d.Periodo = r.d(); d.Frequenza = r.d(); d.Omega = r.d(); r.ad(d.Gamma); r.ad(d.MassaPerc); });
    r.ad(m.MassaTotale); r.ad(m.MassaRaggiunta); m.Raggiunta = r.b() != 0; m.ConteggioSturm = r.i();
    r.v(m.Forme, 8, [&](std::vector<double>& f) { r.vd(f); });
}

void ScriviPiani(W& w, const std::vector<fem::DatiPiano>& p)
{
    w.v(p, [&](const fem::DatiPiano& x) { w.i(x.Master); w.d(x.Massa); w.ad(x.CentroMasse); w.ad(x.CentroRigidezze); w.d(x.KX); w.d(x.KY); w.d(x.KT); });
}

void LeggiPiani(R& r, std::vector<fem::DatiPiano>& p)
{
    // The record has a fixed size: 4 for the master, 8 for the mass, 24 for the mass centre, 16
    // for the stiffness centre and 24 for the three stiffnesses, 76 bytes in all.
    r.v(p, 76, [&](fem::DatiPiano& x) { x.Master = r.i(); x.Massa = r.d(); r.ad(x.CentroMasse); r.ad(x.CentroRigidezze); x.KX = r.d(); x.KY = r.d(); x.KT = r.d(); });
}

// One case is one block, found again only through its offset in the index. LeggiCaso is called
// with the stream already placed at its start and reads it to the end; nothing in the block names
// its condition or its check.
void ScriviCaso(W& w, const fem::RisultatiCaso& c)
{
    w.b(c.Spettrale); w.vd(c.Spost); w.vd(c.Reaz); w.vd(c.ForzeIni); w.vd(c.SpostLoc); w.vd(c.Diagrammi);
    w.vd(c.Piastre); w.vd(c.FattoriCarichi);
}

void LeggiCaso(R& r, fem::RisultatiCaso& c)
{
    c.Spettrale = r.b() != 0; r.vd(c.Spost); r.vd(c.Reaz); r.vd(c.ForzeIni); r.vd(c.SpostLoc); r.vd(c.Diagrammi);
    r.vd(c.Piastre); r.vd(c.FattoriCarichi);
}

struct Verifica {
    // The key of the entry. A check is looked up by this value, while the caches use its position
    // in the list, which stays fixed as long as the content is loaded.
    TTipoVerifica Tipo = 0;
    fem::RisultatiModali Modale;
    std::vector<fem::DatiPiano> Piani;
    std::vector<int64_t> Posizioni; // offset of each condition's block (entry 0 unused)
};

// What a results file holds besides its load cases, read once.
struct TContenutoCalcolo {
    TSefInput input;
    TPlot3DDatiGr plot;
    TNodiEstremiMuro bordo;
    std::vector<Verifica> verifiche;
    // The header's index and the file's length, which a reader's own open
    // file must show too.
    int64_t Indice = 0, Dimensione = 0;
};

// A file's state as the file system gives it: the same device, inode,
// size, write and change times (ns) mean the same bytes, since the results
// are written beside the file and renamed into place (a new inode).
struct TStatoFile {
    // The default values describe no file; StatoFile fills every field or returns false. Equality
    // compares all five, so a file replaced by another of equal length still differs, by inode or
    // by times.
    uint64_t Dev = 0, Ino = 0;
    int64_t Dim = 0, Scritto = 0, Cambiato = 0;
    bool operator==(const TStatoFile&) const = default;
};

// Returns false when the file cannot be examined, leaving the output as it was. Times are joined
// into one count of nanoseconds: 2 s and 5 ns become 2000000005.
bool StatoFile(const std::string& nome, TStatoFile& s)
{
    struct stat st {};
    if (::stat(nome.c_str(), &st) != 0)
        return false;
    s.Dev = static_cast<uint64_t>(st.st_dev);
    s.Ino = static_cast<uint64_t>(st.st_ino);
    s.Dim = static_cast<int64_t>(st.st_size);
    s.Scritto = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.Cambiato = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return true;
}

// The content of each results file in its last state read, shared by the
// readers that hold it (the workers of a check run each open their own
// reader): held weakly, so it lives as long as one reader keeps it.
struct TCondivisi {
    // Guards PerFile, and is held by a reader for the whole time it reads a file that may be
    // shared, not just for the map access. Later readers wait on it and then find the finished
    // content.
    std::mutex Guardia;
    // Keyed by the name as given, so two spellings of one path are two entries. The weak pointer
    // does not keep a content alive: once the last reader lets go, lock() returns null and the
    // next reader loads the file again.
    std::map<std::string, std::pair<TStatoFile, std::weak_ptr<const TContenutoCalcolo>>> PerFile;
};

// A function-local static, so the map is built on first use, with initialisation that the language
// makes thread-safe, and is the same one for all readers of the process.
TCondivisi& Condivisi()
{
    static TCondivisi c;
    return c;
}

// One reader's turn at a file: the content found for its present state, or
// the right to read it and leave it to the others. While one reader reads a
// file that may be shared, the others wait for it instead of reading the
// same bytes beside it. A file within its tick (vantor::FileFresco) is never
// shared: a write within one tick of the file system's clock could leave
// its times as they were.
struct TPresaContenuto {
    // Null when this reader must load the file itself: the file could not be examined, was written
    // too recently, has no entry, has an entry for another state, or its content has already been
    // released by all its readers.
    std::shared_ptr<const TContenutoCalcolo> Trovato;
    // The state is taken before the lock and compared again in Registra. On the early returns no
    // lock is held, and the reader goes on alone without sharing. Otherwise the lock stays with
    // this object, so it must live until the content has been read and registered; its destructor
    // releases the lock also when the read throws.
    explicit TPresaContenuto(const std::string& nome) : nome_(nome)
    {
        if (!StatoFile(nome, stato_))
            return;
        if (vantor::FileFresco(std::chrono::nanoseconds(stato_.Scritto), std::chrono::nanoseconds(stato_.Cambiato)))
            return;
        blocco_ = std::unique_lock<std::mutex>(Condivisi().Guardia);
        const auto it = Condivisi().PerFile.find(nome);
        if (it != Condivisi().PerFile.end() && it->second.first == stato_)
            Trovato = it->second.second.lock();
    }
    // The content just read, for the next readers, when the file was in the
    // same state before and after the read.
    void Registra(const std::shared_ptr<const TContenutoCalcolo>& c)
    {
        if (!blocco_.owns_lock())
            return;
        // The state is taken a second time because the file may have been replaced while it was
        // being read. If it differs, the entry is erased and the content just read serves this
        // reader only.
        TStatoFile dopo;
        if (StatoFile(nome_, dopo) && dopo == stato_)
            Condivisi().PerFile[nome_] = {stato_, c};
        else
            Condivisi().PerFile.erase(nome_);
    }

private:
    std::string nome_;
    TStatoFile stato_;
    std::unique_lock<std::mutex> blocco_;
};

} // namespace

// Holds the file name, the outcome of the last run, the shared content and everything derived from
// it. The derived parts are valid only for the content they were made from, so they are dropped
// together in Scarica; a new cache belongs there too.
struct TDatiCalcoloSEF::Impl {
    std::string nome;
    TSefInfoUscita info;
    // Lazily loaded content of the file, read only once loaded: the
    // readers of one file in one state share it (`ContenutoCondiviso`).
    bool caricato = false;
    std::shared_ptr<const TContenutoCalcolo> contenuto;
    // Loaded on first use, whichever query comes first.
    const TContenutoCalcolo& C()
    {
        // Carica returns at once when the content is there, so this costs little to call
        // repeatedly. The reference ends when Scarica lets go of the content, unless another
        // holder keeps it alive.
        Carica();
        return *contenuto;
    }
    // Keyed by the position of the check in the content and by the condition number. References to
    // its entries are returned by Caso, and a map keeps them valid while other entries are added,
    // but not when it is cleared.
    std::map<std::pair<std::size_t, int>, fem::RisultatiCaso> cache;
    std::unique_ptr<vantor::TFlussoFile> file;
    // Elastic member diagrams at the members' own stations, per check kind,
    // condition and member, all made with the curve kept beside them.
    std::map<std::tuple<std::size_t, int, int>, std::array<fem::Stazione, 20>> cacheElastica;
    // The static vertical seismic condition solved again with each member's
    // loads at the elastic vertical curve (per check kind and condition),
    // made with the curves kept beside them.
    std::map<std::pair<std::size_t, int>, fem::RisultatiCaso> cacheVerticaleElastica;
    TSpettro curvaElastica, curvaElasticaVerticale;
    // Built on first need from the loaded input and reused by the elastic, section-cut, border,
    // drift and piece queries. It belongs to one model, so it is dropped when another file is
    // named.
    std::unique_ptr<fem::Sistema> sistema;
    // The modes' correlation per check kind and their scale factors per
    // check kind and spectral condition, made on first use from the modal
    // results held in the file's content.
    std::map<std::size_t, std::vector<double>> correlazioni;
    std::map<std::pair<std::size_t, int>, std::vector<double>> scaleModi;

    // Keeps the elastic readings only while they were made with these curves.
    void CurveElastiche(const TSpettro& elastica, const TSpettro& verticale)
    {
        // The curves are compared value by value. The elastic caches do not have the curve in
        // their keys, so this call must come before any lookup in them; alternating between two
        // curves empties them at each change.
        if (curvaElastica.Periodi == elastica.Periodi && curvaElastica.Accelerazioni == elastica.Accelerazioni &&
            curvaElasticaVerticale.Periodi == verticale.Periodi &&
            curvaElasticaVerticale.Accelerazioni == verticale.Accelerazioni)
            return;
        cacheElastica.clear();
        cacheVerticaleElastica.clear();
        curvaElastica = elastica;
        curvaElasticaVerticale = verticale;
    }

    // Returns to the state before the first load but keeps the file name and the run outcome,
    // which AvviaSalvaCalcolo and setNomeFileCalcolo manage themselves. It also closes the open
    // stream, so a save does not replace a file this object is still reading.
    void Scarica()
    {
        caricato = false;
        contenuto.reset();
        cache.clear();
        cacheElastica.clear();
        cacheVerticaleElastica.clear();
        correlazioni.clear();
        scaleModi.clear();
        curvaElastica = TSpettro{};
        curvaElasticaVerticale = TSpettro{};
        sistema.reset();
        file.reset();
    }

    // Brings in everything but the load cases, once. The steps go from cheap to costly: header,
    // then a look for a shared content, then the full read. The known failures unload everything
    // before being thrown on, so the next query starts again from the beginning.
    void Carica()
    {
        if (caricato)
            return;
        if (nome.empty() || !std::filesystem::exists(nome))
            throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
        try {
            file = std::make_unique<vantor::TFlussoFile>(nome, vantor::TFlussoFile::Modo::Leggi);
            char m[8];
            // Shorter than the 20-byte header, so the fixed fields below could not all be read.
            if (file->Dimensione() < 20)
                throw vantor::EFileDanneggiato(TestoDanneggiato);
            file->LeggiBytes(m, 8);
            if (std::memcmp(m, Magia, 8) != 0)
                throw vantor::EFileDanneggiato(
                    "Il file dei risultati non è stato scritto da questa versione del programma: eseguire di nuovo il calcolo");
            const int32_t ver = file->LeggiInteger();
            // A newer file and an older one are both refused, with different exception types,
            // because the advice differs: a newer file needs a newer program, an older one only
            // needs the calculation run again.
            if (ver > Versione)
                throw vantor::EVersioneFile("Il file dei risultati è stato scritto da una versione più recente del programma");
            if (ver < Versione)
                throw vantor::EFileDanneggiato(
                    "Il file dei risultati non è stato scritto da questa versione del programma: eseguire di nuovo il calcolo");
            const int64_t indice = file->LeggiInt64();
            // While the file is being written the index position is 0, and it is filled in last. A
            // file whose writing stopped earlier therefore fails here, since 0 is below 20.
            if (indice < 20 || indice >= file->Dimensione())
                throw vantor::EFileDanneggiato(TestoDanneggiato);
            // The same file in the same state already read by another
            // reader (a worker of the check run beside the others): its
            // content is shared, not read again.
            TPresaContenuto presa(nome);
            // The header of this reader's own open stream must agree with the shared content,
            // because the shared offsets will be used on that stream. The stream stays open on
            // this path too: Caso still reads the load cases through it.
            if (presa.Trovato && presa.Trovato->Indice == indice && presa.Trovato->Dimensione == file->Dimensione()) {
                contenuto = std::move(presa.Trovato);
                caricato = true;
                return;
            }
            auto c = std::make_shared<TContenutoCalcolo>();
            c->Indice = indice;
            c->Dimensione = file->Dimensione();
            auto& verifiche = c->verifiche;
            R r{*file};
            LeggiInput(r, c->input);
            LeggiPlot(r, c->plot);
            LeggiBordo(r, c->bordo);
            // Jumps over the load cases, which lie between the border data and the index. Their
            // size does not matter here, and they are read one at a time on request.
            file->Posiziona(indice);
            r.v(verifiche, 16, [&](Verifica& v) {
                v.Tipo = r.b();
                LeggiModale(r, v.Modale);
                LeggiPiani(r, v.Piani);
                // Each offset is checked now so that Caso can seek to it without a check of its
                // own. Entry 0 holds the value 0, which passes the test and is never used as a
                // case.
                r.v(v.Posizioni, 8, [&](int64_t& p) {
                    p = file->LeggiInt64();
                    if (p < 0 || p >= file->Dimensione())
                        throw vantor::EFileDanneggiato(TestoDanneggiato);
                });
            });
            if (file->LeggiInt64() != indice) // closing mark: the index was written whole
                throw vantor::EFileDanneggiato(TestoDanneggiato);
            // Registered only after the closing mark has been verified, so the other readers never
            // receive a partly read content. It also comes before the move below, which leaves c
            // empty.
            presa.Registra(c);
            contenuto = std::move(c);
            caricato = true;
        } catch (const vantor::EVersioneFile&) {
            Scarica();
            throw;
        } catch (const vantor::EFileDanneggiato& e) {
            Scarica();
            // The stream reports errors in its own words, such as a read past the end. Those are
            // replaced by the general text, while the general text itself and the messages about
            // the version, recognised by the word in them, go through as they are.
            throw vantor::EFileDanneggiato(std::string(e.what()) == TestoDanneggiato ||
                                                   std::string(e.what()).find("versione") != std::string::npos
                                               ? e.what()
                                               : TestoDanneggiato);
        } catch (const vantor::EErroreIO&) {
            Scarica();
            throw;
        }
    }

    // A linear search over the few checks in the file; the first entry with the requested type
    // wins. The position returned is used both to index the checks and as part of the cache keys.
    // A type that was not calculated throws instead of returning a default.
    std::size_t IndiceVerifica(TTipoVerifica tipo)
    {
        Carica();
        const auto& verifiche = C().verifiche;
        for (std::size_t v = 0; v < verifiche.size(); ++v)
            if (verifiche[v].Tipo == tipo)
                return v;
        throw vantor::EMovra("Risultati non calcolati per il tipo di verifica " + std::to_string(tipo));
    }

    // Returns one load case, from the cache or from the file. The reference stays valid until
    // Scarica, or until a later call finds the cache over its limit and empties it, so a caller
    // should not keep it while asking for other cases.
    const fem::RisultatiCaso& Caso(int condizione, TTipoVerifica tipo)
    {
        const std::size_t v = IndiceVerifica(tipo);
        const auto& verifiche = C().verifiche;
        // Conditions are numbered from 1, as entry 0 of the offsets is a placeholder. With offsets
        // for entries 0 to 5, conditions 1 to 5 are accepted.
        if (condizione < 1 || condizione >= static_cast<int>(verifiche[v].Posizioni.size()))
            throw vantor::ERangeError("condizione di carico " + std::to_string(condizione));
        auto it = cache.find({v, condizione});
        if (it != cache.end())
            return it->second;
        // A crude bound on memory: when more than 64 cases are held the whole cache goes, not the
        // oldest entry. It is tested after the lookup, so a case already present never triggers
        // it.
        if (cache.size() > 64)
            cache.clear();
        // Read into a local first, so that a failed read leaves no half-filled entry in the cache
        // for the next query to find.
        fem::RisultatiCaso c;
        try {
            file->Posiziona(verifiche[v].Posizioni[static_cast<std::size_t>(condizione)]);
            R r{*file};
            LeggiCaso(r, c);
        } catch (const vantor::EFileDanneggiato&) {
            throw vantor::EFileDanneggiato(TestoDanneggiato);
        }
        return cache.emplace(std::make_pair(v, condizione), std::move(c)).first->second;
    }

    void ControllaAsta(int asta)
    {
        // Members are numbered from 1 to NumAste inclusive. Callers run this before indexing the
        // member lists, as entry 0 exists there but is no member.
        if (asta < 1 || asta > C().input.NumAste)
            throw vantor::ERangeError("asta " + std::to_string(asta));
    }
};

TDatiCalcoloSEF::TDatiCalcoloSEF() : p_(std::make_unique<Impl>()) {}
// Defaulted here and not in the class, because destroying the unique_ptr needs the complete Impl.
TDatiCalcoloSEF::~TDatiCalcoloSEF() = default;

// Only records the name. Nothing is opened or checked until the first query, so a wrong name is
// reported there. Setting the same name again also drops the content and forces a fresh load.
void TDatiCalcoloSEF::setNomeFileCalcolo(const std::string& nome)
{
    p_->Scarica();
    p_->nome = nome;
}

const std::string& TDatiCalcoloSEF::getNomeFileCalcolo() const { return p_->nome; }
const TSefInfoUscita& TDatiCalcoloSEF::GetInfoUscita() const { return p_->info; }

// Solves the model, asks the user about missing modal mass, then writes and renames the file. It
// returns false with the reason in the info structure for a failed solution, a refusal by the user
// or a write error; in all three the previous results file is left in place.
bool TDatiCalcoloSEF::AvviaSalvaCalcolo(const TSefInput& input, const TNodiEstremiMuro* nodiBordo,
                                        const TPlot3DDatiGr& plot, TSefDatiPianiCalcolo* piani, bool,
                                        const TSefCallbackAvanzamento& avanzamento, const TSefCallbackMessaggio& messaggio,
                                        int, int)
{
    p_->info = TSefInfoUscita{};
    p_->Scarica();
    // Adapts the caller's progress callback to the solver's: the stop request comes back as the
    // return value. Without a callback nothing can ask to stop, so it returns false.
    auto avanz = [&](int perc, const std::string& t) {
        bool stop = false;
        if (avanzamento)
            avanzamento(perc, t, stop, 0, false);
        return stop;
    };
    std::vector<fem::RisultatiVerifica> ris;
    fem::Esito esito;
    if (!fem::Risolvi(input, fem::Opzioni{}, avanz, ris, esito)) {
        p_->info.Codice = esito.Codice;
        p_->info.Elemento = esito.Elemento;
        p_->info.Dettaglio = esito.Dettaglio;
        return false;
    }
    // The required modal mass not reached is a warning the user may accept.
    for (const auto& v : ris) {
        const auto& m = v.Modale;
        // Checks without modes have no participating mass to judge and are skipped. The user is
        // asked at the first check that falls short and the loop then ends, so one acceptance
        // covers the remaining checks as well.
        if (m.Modi.empty() || m.Raggiunta)
            continue;
        p_->info.Codice = SefAvviso | SefCodMassaModale;
        // The smaller of the first two directions is reported. With 88 reached in one and 79 in
        // the other, the user sees 79, the value that decides.
        p_->info.Valore1 = std::min(m.MassaRaggiunta[0], m.MassaRaggiunta[1]);
        p_->info.Valore2 = input.MassaModaleMinima;
        bool abort = false;
        if (messaggio)
            messaggio(this, input, p_->info.Valore1, abort);
        if (abort) {
            p_->info = TSefInfoUscita{};
            p_->info.Codice = fem::EsitoInterrotto;
            p_->info.Dettaglio = "Calcolo interrotto dall'utente";
            return false;
        }
        // The warning is in the info structure only while the callback runs. It is cleared on
        // acceptance so that a completed run does not end with a warning code.
        p_->info = TSefInfoUscita{};
        break;
    }
    // Write beside the final name and rename: a failed write keeps the old results.
    const std::filesystem::path finale(p_->nome);
    // The temporary file lies in the same folder as the final one, so the rename stays within one
    // file system and replaces the old file in a single step.
    const std::filesystem::path tmp = finale.string() + ".scrittura";
    try {
        {
            vantor::TFlussoFile f(tmp, vantor::TFlussoFile::Modo::Crea);
            W w{f};
            f.ScriviBytes(Magia, 8);
            w.i(Versione);
            // A placeholder, since the index position is known only after the cases are written.
            // It stays 0 until the very end, which is how Carica recognises an unfinished file.
            w.s.ScriviInt64(0); // index position, patched below
            ScriviInput(w, input);
            ScriviPlot(w, plot);
            // Without border data an empty list is written, not nothing, so the layout does not
            // depend on the option. The border queries later find no entry for any group.
            ScriviBordo(w, nodiBordo ? *nodiBordo : TNodiEstremiMuro{});
            std::vector<std::vector<int64_t>> pos(ris.size());
            for (std::size_t v = 0; v < ris.size(); ++v) {
                // One offset per entry, including entry 0, which keeps the value 0. Keeping the
                // placeholder lets the condition number index the offsets directly when reading.
                pos[v].assign(ris[v].Casi.size(), 0);
                for (std::size_t c = 1; c < ris[v].Casi.size(); ++c) {
                    pos[v][c] = f.Posizione();
                    ScriviCaso(w, ris[v].Casi[c]);
                }
            }
            const int64_t indice = f.Posizione();
            w.n(ris.size());
            for (std::size_t v = 0; v < ris.size(); ++v) {
                w.b(ris[v].Tipo);
                ScriviModale(w, ris[v].Modale);
                ScriviPiani(w, ris[v].Piani);
                w.n(pos[v].size());
                for (int64_t p : pos[v])
                    w.s.ScriviInt64(p);
            }
            // The index position is repeated after the index itself as a closing mark. Carica
            // compares the two, so an index cut short or overwritten is detected even when the
            // header is intact.
            w.s.ScriviInt64(indice);
            // Offset 12 is where the placeholder was written, after 8 bytes of signature and 4 of
            // version. Moving anything in the header means changing this number too.
            f.Posiziona(12);
            w.s.ScriviInt64(indice);
            f.Svuota();
        }
        // Done after the inner block has closed the stream, so the whole content has been handed
        // over before the name changes. Readers that already hold the old file open keep reading
        // the old bytes, while a new open finds the new inode.
        std::filesystem::rename(tmp, finale);
    } catch (const std::exception& e) {
        // The non-throwing form of remove is used because the temporary file may not exist, for
        // instance when creating it was what failed, and the original error must be the one
        // reported.
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        p_->info.Codice = fem::EsitoFileRisultati;
        // The working file's name means nothing to the user: the caller
        // names the archive, the reason is the system's.
        const auto* io = dynamic_cast<const vantor::EErroreSistema*>(&e);
        p_->info.Dettaglio = io && !io->Causa().empty() ? io->Causa() : e.what();
        return false;
    }
    if (piani && !ris.empty()) {
        *piani = TSefDatiPianiCalcolo{};
        // The storey data handed back are those of the first check solved only; the stiffnesses of
        // the other checks are available through GetRigidezzeEMassePiani.
        for (const auto& d : ris.front().Piani) {
            piani->CenRig.push_back({d.CentroRigidezze[0], d.CentroRigidezze[1]});
            piani->CenMasse.push_back({d.CentroMasse[0], d.CentroMasse[1], d.CentroMasse[2]});
            piani->RigXPiano.push_back(d.KX);
            piani->RigYPiano.push_back(d.KY);
            piani->RigRotZPiano.push_back(d.KT);
            piani->MassePiano.push_back(d.Massa);
        }
    }
    p_->info.Avvisi = esito.Avvisi;
    return true;
}

// Answers by loading the file as a query would, so the cost is that of a full load unless the
// content is already shared. The load cases are not read: their offsets are checked to lie within
// the file, but not the blocks themselves. Any exception counts as not valid, which is what lets
// the function be noexcept.
bool FileCalcoloValido(const std::filesystem::path& nome) noexcept
{
    try {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(nome, ec))
            return false;
        // The reader's own checks decide, so that what passes here is what
        // the result queries will read.
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(nome.string());
        d.GetPSefInput();
        return true;
    } catch (...) {
        return false;
    }
}

// The pointer looks into the loaded content and ends with it when another file is named or a new
// save starts. A caller that must keep the input longer should use the shared form that follows.
const TSefInput* TDatiCalcoloSEF::GetPSefInput()
{
    p_->Carica();
    return &p_->C().input;
}

std::shared_ptr<const TSefInput> TDatiCalcoloSEF::GetSefInputCondiviso()
{
    p_->Carica();
    // Shares ownership of the whole content while pointing at its input member. The holder keeps
    // the modal results and the rest in memory too, and also keeps the content available to other
    // readers of the file.
    return {p_->contenuto, &p_->contenuto->input};
}

void TDatiCalcoloSEF::GetSefInput(TSefInput& out)
{
    p_->Carica();
    out = p_->C().input;
}

void TDatiCalcoloSEF::GetDatiPlot(TPlot3DDatiGr& out)
{
    p_->Carica();
    out = p_->C().plot;
}

int TDatiCalcoloSEF::GetNMaster()
{
    p_->Carica();
    return p_->C().input.NumMaster;
}

void TDatiCalcoloSEF::GetNodiBordoPiastre(TNodiEstremiMuro& out)
{
    p_->Carica();
    out = p_->C().bordo;
}

namespace {

// Copies the 20 stations and scales the internal forces only. The first three values of a station
// are its position and pass unchanged: with a factor of 1.5, a station at x = 2.0 with a force of
// 10 stays at 2.0 and gives 15.
TSollConciAsta Converti(const std::array<fem::Stazione, 20>& d, double fattore)
{
    TSollConciAsta r{};
    for (std::size_t s = 0; s < 20; ++s)
        for (std::size_t c = 0; c < 9; ++c)
            r[s][c] = c < 3 ? d[s][c] : d[s][c] * fattore;
    return r;
}

} // namespace

// Returns one entry more than the number of members, so that the member number is the index; entry
// 0 stays zero. The null positions ask for each member's own stations.
std::vector<TSollConciAsta> TDatiCalcoloSEF::GetDiagAste(int condizione, int, TTipoVerifica tipo, int, bool, double fattore)
{
    const auto& caso = p_->Caso(condizione, tipo);
    std::vector<TSollConciAsta> out(static_cast<std::size_t>(p_->C().input.NumAste + 1));
    for (int a = 1; a <= p_->C().input.NumAste; ++a)
        out[static_cast<std::size_t>(a)] = Converti(fem::DiagrammaAsta(p_->C().input, caso, condizione, a, nullptr), fattore);
    return out;
}

// The case is loaded before the member number is checked, so a missing result is reported ahead of
// a wrong number. A null list of positions gives the member's own stations, otherwise the diagram
// is read at the given abscissae.
TSollConciAsta TDatiCalcoloSEF::GetDiagAsta(int asta, int condizione, TTipoVerifica tipo, int,
                                            const std::vector<double>* posizioni, double fattore)
{
    const auto& caso = p_->Caso(condizione, tipo);
    p_->ControllaAsta(asta);
    return Converti(fem::DiagrammaAsta(p_->C().input, caso, condizione, asta, posizioni), fattore);
}

bool TDatiCalcoloSEF::CondizioneSpettrale(int condizione, TTipoVerifica tipo)
{
    return p_->Caso(condizione, tipo).Spettrale;
}

// Reads a member's diagram as if the seismic action followed the elastic curve instead of the
// design one. There are three routes: static vertical seismic loads are rescaled or solved again,
// other static cases are multiplied by a ratio of ordinates, and spectral cases are recombined
// from the modes. Cached diagrams do not include the factor, which is applied on return.
TSollConciAsta TDatiCalcoloSEF::GetDiagAstaElastica(int asta, int condizione, TTipoVerifica tipo,
                                                    const TSpettro& elastica, const std::vector<double>* posizioni,
                                                    double fattore, const TSpettro* elasticaVerticale)
{
    const auto& caso = p_->Caso(condizione, tipo);
    p_->ControllaAsta(asta);
    const TSefInput& in = p_->C().input;
    const uint8_t t = in.Azioni[static_cast<std::size_t>(condizione)].Tipo;
    const TSpettro* progetto = fem::SpettroVerifica(in, tipo);
    // An empty curve stands for a vertical curve that was not given, so CurveElastiche compares a
    // missing and an empty one as equal and keeps the caches.
    static const TSpettro nessuna;
    const TSpettro& ev = elasticaVerticale ? *elasticaVerticale : nessuna;
    p_->CurveElastiche(elastica, ev);
    if (!caso.Spettrale && t == 6 && !ev.Periodi.empty()) {
        // The static vertical seismic loads lie on the members, each sized
        // on the SLV vertical design curve at its own vertical period: the
        // elastic reading takes each at Se,v(T) / Sd,v,SLV(T), 1.5 on the
        // plateau (q of the vertical component), nearer 1 below TB. Where
        // every loaded member takes the same ratio over the state's reading
        // the state's diagram scales; else the condition is solved again.
        const int na = in.NumAste;
        // One load factor per member, with member k at position k - 1, as the new solution expects
        // them. The entries start at 1 and every member gets one in the loop, loaded or not.
        std::vector<double> fe(static_cast<std::size_t>(std::max(0, na)), 1.0);
        double rapporto = 0;
        bool uniforme = true;
        const TSpettro& base = in.SpettriVerticali[0];
        for (int k = 1; k <= na; ++k) {
            const auto& ak = in.Aste[static_cast<std::size_t>(k)];
            // The factor the state's own reading already applies to this member's loads. It also
            // stays as the elastic factor when the member has no usable vertical period or an
            // ordinate is not positive, so such a member gives a ratio of exactly 1.
            const double fs = fem::FattoreSismaVerticale(in, tipo, condizione, k);
            double f = fs;
            const double T = ak.PeriodoVerticale;
            if (T > 0 && std::isfinite(T)) {
                const double sd = OrdinataSpettro(base, T);
                const double se = OrdinataSpettro(ev, T);
                if (sd > 0 && std::isfinite(sd) && se > 0 && std::isfinite(se))
                    f = se / sd;
            }
            fe[static_cast<std::size_t>(k - 1)] = f;
            const auto& cc = ak.CarichiGlobali;
            if (static_cast<std::size_t>(condizione) >= cc.size() || cc[static_cast<std::size_t>(condizione)] == TSefCarico{})
                continue;
            // What the stored diagram must be multiplied by to pass from the state's factor to the
            // elastic one. With a state factor of 0.8 and an elastic one of 1.2 the ratio is 1.5.
            // A zero state factor would make the division meaningless, so 1 is used.
            const double r = fs != 0 ? f / fs : 1.0;
            // Zero means that no loaded member has been met yet. The first one sets the reference
            // and the others are compared with it within a relative 1e-12, so rounding alone does
            // not force a new solution. Members without load in this condition were skipped above,
            // as their factor cannot change the result.
            if (rapporto == 0)
                rapporto = r;
            else if (std::abs(r - rapporto) > 1e-12 * std::abs(rapporto))
                uniforme = false;
        }
        // The solution is linear, so one common ratio on all the loads multiplies every internal
        // force by the same amount and the stored case can be reused. If one member takes 1.5 and
        // another 1.2, the loads change shape and the condition must be solved again. With no
        // loaded member at all the factor is 1.
        if (uniforme)
            return Converti(fem::DiagrammaAsta(in, caso, condizione, asta, posizioni),
                            fattore * (rapporto != 0 ? rapporto : 1.0));
        // The new solution covers the whole model, so its key has no member number: the first
        // member asked for pays for the solution and the others read from it.
        const auto chiave = std::make_pair(p_->IndiceVerifica(tipo), condizione);
        auto it = p_->cacheVerticaleElastica.find(chiave);
        if (it == p_->cacheVerticaleElastica.end()) {
            try {
                if (!p_->sistema)
                    p_->sistema = std::make_unique<fem::Sistema>(in);
                const fem::Sistema& sis = *p_->sistema;
                // The stiffness is assembled for the scheme that Firma gives for this condition
                // and check, so the re-solved loads act on the same cracked or uncracked members
                // as the stored case.
                const fem::Assemblato as = sis.AssemblaSchema(sis.Firma(condizione, tipo));
                fem::Fattore fat;
                if (!fat.Fattorizza(as.Kff, as.Gruppi, as.Ordine))
                    throw vantor::EMovra("Struttura labile: sollecitazioni elastiche della componente sismica "
                                         "verticale non calcolabili");
                // One row of member factors per condition passed to Statica. Here a single
                // condition is solved, so there is one row and only the first result is taken.
                const std::vector<std::vector<double>> fv(1, fe);
                it = p_->cacheVerticaleElastica.emplace(chiave, sis.Statica(as, fat, {condizione}, &fv).front()).first;
            } catch (const fem::ErroreSistema& e) {
                throw vantor::EMovra(e.what());
            }
        }
        return Converti(fem::DiagrammaAsta(in, it->second, condizione, asta, posizioni), fattore);
    }
    if (!caso.Spettrale) {
        // Equivalent static forces follow the design ordinate at the period
        // they were sized with (T1 of their direction, TB below it): the
        // elastic ones at the same period, else a short T1 on the rising
        // branch would give a ratio under the plateau's.
        double r = 1.0;
        // Only these action types take the ratio; any other static case, such as gravity loads,
        // does not depend on the spectrum and is returned with r = 1. With an elastic ordinate of
        // 0.75 and a design one of 0.25 at the same period, the forces are multiplied by 3.
        if (progetto && (t == 4 || t == 5 || t == 7 || t == 8)) {
            const double T = fem::PeriodoForzeStatiche(in, condizione);
            const double sd = OrdinataSpettro(*progetto, T);
            if (sd > 0)
                r = OrdinataSpettro(elastica, T) / sd;
        }
        return Converti(fem::DiagrammaAsta(in, caso, condizione, asta, posizioni), fattore * r);
    }
    const std::size_t v = p_->IndiceVerifica(tipo);
    // The vertical component's modes, combined on the state's own vertical
    // design curve, take its elastic counterpart: the horizontal elastic
    // curve lies below the vertical one on rock at high hazard over the
    // shortest periods, where the beams' vertical modes fall. Without the
    // vertical design curve (or the elastic one not given) the horizontal
    // curve stays, as the design reading does.
    const bool verticale = elasticaVerticale && !elasticaVerticale->Periodi.empty() &&
                           fem::SpettroCondizione(in, tipo, condizione) != fem::SpettroVerifica(in, tipo);
    // The key includes the member, because only this member's diagram is combined. The curves are
    // not in it, which is why CurveElastiche ran before.
    const auto chiave = std::make_tuple(v, condizione, asta);
    auto it = p_->cacheElastica.find(chiave);
    if (it == p_->cacheElastica.end()) {
        // Each mode of the member as a deformed shape scaled by the elastic
        // ordinate, then every station combined over the modes (CQC, the
        // solution's damping) as the solution combines the design ones.
        const auto& modale = p_->C().verifiche[v].Modale;
        // Modes and shapes are separate lists in the file. The shorter one sets how many modes are
        // used, so neither is read beyond its end.
        const std::size_t nm = std::min(modale.Modi.size(), modale.Forme.size());
        const std::vector<double> coeff =
            fem::CoefficientiSpettraliCurva(in, modale, condizione, verticale ? *elasticaVerticale : elastica);
        std::array<fem::Stazione, 20> d{};
        try {
            if (!p_->sistema)
                p_->sistema = std::make_unique<fem::Sistema>(in);
            const fem::Sistema& sis = *p_->sistema;
            const std::vector<int32_t> firma = sis.Firma(fem::CondizioneModale(in), tipo);
            const std::vector<double> scale(coeff.begin(), coeff.begin() + static_cast<std::ptrdiff_t>(nm));
            const auto modi = sis.DiagrammiModaliAsta(firma, modale.Forme, scale, asta);
            std::vector<double> rho(nm * nm);
            for (std::size_t i = 0; i < nm; ++i)
                for (std::size_t j = 0; j < nm; ++j)
                    rho[i * nm + j] = fem::CorrelazioneModi(in, modale, i, j);
            // Only the positions of this diagram are kept. The components from 3 on are
            // overwritten by the combination below, which runs over the member's own stations.
            d = fem::DiagrammaAsta(in, caso, condizione, asta, nullptr);
            for (std::size_t s = 0; s < 20; ++s)
                for (std::size_t c = 3; c < 9; ++c) {
                    double q = 0;
                    // Double sum over the modes of value times correlation times value. Two modes
                    // giving 3 and 4 combine to 5 when uncorrelated and to 7 when fully
                    // correlated. The signs of the modes matter inside the sum and are lost in the
                    // root.
                    for (std::size_t i = 0; i < nm; ++i)
                        for (std::size_t j = 0; j < nm; ++j)
                            q += modi[i][s][c] * rho[i * nm + j] * modi[j][s][c];
                    // Rounding can bring a sum that should be zero slightly below it, and the root
                    // would then give a NaN; the floor at zero prevents that.
                    d[s][c] = std::sqrt(std::max(0.0, q));
                }
        } catch (const fem::ErroreSistema& e) {
            throw vantor::EMovra(e.what());
        }
        // The same kind of bound as for the cases: beyond 20000 diagrams the whole cache is
        // emptied. It happens before the new entry goes in, so the iterator used afterwards is
        // valid.
        if (p_->cacheElastica.size() > 20000)
            p_->cacheElastica.clear();
        it = p_->cacheElastica.emplace(chiave, d).first;
    }
    const auto& diag = it->second;
    const auto& a = in.Aste[static_cast<std::size_t>(asta)];
    // The number of intervals between the member's own stations. It is kept between 1 and 19
    // because the diagram has 20 places and the interpolation reads a station and the one after
    // it.
    const int n = std::clamp<int>(a.Suddivisioni, 1, 19);
    if (!posizioni)
        return Converti(diag, fattore);
    // Other abscissae on the straight line between their two stations, as
    // the design response-curve diagrams are read: the elastic modes'
    // combination is convex along the member as theirs is.
    const std::array<fem::Stazione, 20> pos = fem::DiagrammaAsta(in, caso, condizione, asta, posizioni);
    // The positions come from the case's diagram at the requested abscissae and the forces from
    // the cached stations. Each force is a weighted mean of its two neighbours: a weight of 0.25
    // between 100 and 140 gives 110. At most 20 abscissae are used, and the places beyond those
    // given stay zero.
    const double L = fem::LunghezzaAsta(in, asta);
    std::array<fem::Stazione, 20> d{};
    for (std::size_t s = 0; s < std::min<std::size_t>(20, posizioni->size()); ++s) {
        int k0 = 0;
        double w = 0;
        fem::PosizioneTraStazioni((*posizioni)[s], L, n, k0, w);
        const auto i0 = static_cast<std::size_t>(k0), i1 = i0 + 1;
        for (std::size_t c = 3; c < 9; ++c)
            d[s][c] = (1.0 - w) * diag[i0][c] + w * diag[i1][c];
        for (std::size_t c = 0; c < 3; ++c)
            d[s][c] = pos[s][c];
    }
    return Converti(d, fattore);
}

// The deflected shape needs the cracked set that applied to this member in the given condition and
// check, since the member's stiffness enters the curve between its ends.
TDefoConciAsta TDatiCalcoloSEF::GetDefoAsta(int asta, int condizione, TTipoVerifica tipo)
{
    const auto& caso = p_->Caso(condizione, tipo);
    p_->ControllaAsta(asta);
    const auto& in = p_->C().input;
    return fem::DeformataAsta(in, caso, condizione, asta, fem::InsiemeFessuratoAsta(in, asta, condizione, tipo));
}

namespace {

// Takes six values from a given start, or six zeros when the vector is too short. A case saved
// without reactions therefore reads as zero reactions, not as an error.
TSefVal6 Sei(const std::vector<double>& v, std::size_t base)
{
    TSefVal6 r{};
    if (v.size() >= base + 6)
        std::copy_n(v.begin() + static_cast<std::ptrdiff_t>(base), 6, r.begin());
    return r;
}

} // namespace

std::vector<TSefVal6> TDatiCalcoloSEF::GetCinNodi(int condizione, int, TTipoVerifica tipo, int)
{
    const auto& caso = p_->Caso(condizione, tipo);
    // One entry more than the nodes, so the node number is the index and entry 0 stays zero. The
    // values of node i start at 6 x (i - 1): node 3 reads positions 12 to 17.
    std::vector<TSefVal6> out(static_cast<std::size_t>(p_->C().input.NumNodi + 1));
    for (int i = 1; i <= p_->C().input.NumNodi; ++i)
        out[static_cast<std::size_t>(i)] = Sei(caso.Spost, 6 * static_cast<std::size_t>(i - 1));
    return out;
}

TSefVal6 TDatiCalcoloSEF::GetCinNodo(int nodo, int condizione, TTipoVerifica tipo)
{
    const auto& caso = p_->Caso(condizione, tipo);
    if (nodo < 1 || nodo > p_->C().input.NumNodi)
        throw vantor::ERangeError("nodo " + std::to_string(nodo));
    return Sei(caso.Spost, 6 * static_cast<std::size_t>(nodo - 1));
}

TSefVal6 TDatiCalcoloSEF::GetCinNodoMaster(int master, int condizione, TTipoVerifica tipo)
{
    const auto& caso = p_->Caso(condizione, tipo);
    if (master < 1 || master > p_->C().input.NumMaster)
        throw vantor::ERangeError("master " + std::to_string(master));
    // The masters follow the nodes in the same vector. With 10 nodes, master 2 is the twelfth
    // block and starts at 6 x (10 + 2 - 1) = 66.
    return Sei(caso.Spost, 6 * static_cast<std::size_t>(p_->C().input.NumNodi + master - 1));
}

std::vector<TSefVal6> TDatiCalcoloSEF::GetReazNodi(int condizione, TTipoVerifica tipo)
{
    const auto& caso = p_->Caso(condizione, tipo);
    std::vector<TSefVal6> out(static_cast<std::size_t>(p_->C().input.NumNodi + 1));
    for (int i = 1; i <= p_->C().input.NumNodi; ++i)
        out[static_cast<std::size_t>(i)] = Sei(caso.Reaz, 6 * static_cast<std::size_t>(i - 1));
    return out;
}

std::vector<TSefVal6> TDatiCalcoloSEF::GetReazNodiMaster(int condizione, TTipoVerifica tipo)
{
    const auto& caso = p_->Caso(condizione, tipo);
    std::vector<TSefVal6> out(static_cast<std::size_t>(p_->C().input.NumMaster + 1));
    for (int m = 1; m <= p_->C().input.NumMaster; ++m)
        out[static_cast<std::size_t>(m)] = Sei(caso.Reaz, 6 * static_cast<std::size_t>(p_->C().input.NumNodi + m - 1));
    return out;
}

TSefDatiModi TDatiCalcoloSEF::GetDatiModi(TTipoVerifica tipo)
{
    const auto& m = p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale;
    TSefDatiModi out;
    // Entry 0 is an empty place, so that mode 1 is at index 1. The number of modes is therefore
    // one less than the size of this list.
    out.Modi.resize(1);
    for (const auto& d : m.Modi)
        out.Modi.push_back({d.Periodo, d.Frequenza, d.Gamma, d.MassaPerc});
    out.MassaTotale = m.MassaTotale;
    out.MassaRaggiunta = m.MassaRaggiunta;
    out.Raggiunta = m.Raggiunta;
    out.ConteggioSturm = m.ConteggioSturm;
    return out;
}

int TDatiCalcoloSEF::GetNumModi(TTipoVerifica tipo)
{
    return static_cast<int>(p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale.Modi.size());
}

std::vector<TSefRiepilogoModi> TDatiCalcoloSEF::GetRiepilogoDatiModi()
{
    std::vector<TSefRiepilogoModi> out;
    const TSefInput* in = GetPSefInput();
    if (in == nullptr)
        return out;
    for (const TTipoVerifica t : in->TipiVerifica) {
        // A check type can appear more than once in the input, while the results are found by
        // type, so repeats would only give the same summary again. Types without modes are left
        // out, but a type with no results at all makes GetNumModi throw.
        if (std::any_of(out.begin(), out.end(), [&](const TSefRiepilogoModi& r) { return r.Tipo == t; }))
            continue;
        if (GetNumModi(t) > 0)
            out.push_back({t, GetDatiModi(t)});
    }
    return out;
}

// The largest number of modes over all the checks in the file, not that of one check. It is 0 when
// no check has a modal solution.
int TDatiCalcoloSEF::numModiNecessariMax()
{
    p_->Carica();
    std::size_t n = 0;
    for (const auto& v : p_->C().verifiche)
        n = std::max(n, v.Modale.Modi.size());
    return static_cast<int>(n);
}

void TDatiCalcoloSEF::getPrimiPeriodi(TTipoVerifica tipo, double& Tx, double& Ty)
{
    const auto& m = p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale;
    Tx = Ty = 0;
    // Starting below zero lets the first mode be taken even if its mass is 0. The strict
    // comparison keeps the earlier mode on a tie: masses of 10, 60 and 60 choose the second.
    // Without modes both periods stay 0.
    double bx = -1, by = -1;
    // The first period of a direction is that of its dominant mode.
    for (const auto& d : m.Modi) {
        if (d.MassaPerc[0] > bx) {
            bx = d.MassaPerc[0];
            Tx = d.Periodo;
        }
        if (d.MassaPerc[1] > by) {
            by = d.MassaPerc[1];
            Ty = d.Periodo;
        }
    }
}

// Gives the shape as stored, without the spectral scale. Node numbers above NumNodi address the
// masters, which follow the nodes in each shape: with 10 nodes, number 12 is master 2.
TSefVal6 TDatiCalcoloSEF::GetModoNodo(TTipoVerifica tipo, int modo, int nodo)
{
    const auto& m = p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale;
    if (modo < 1 || modo > static_cast<int>(m.Forme.size()))
        throw vantor::ERangeError("modo " + std::to_string(modo));
    if (nodo < 1 || nodo > p_->C().input.NumNodi + p_->C().input.NumMaster)
        throw vantor::ERangeError("nodo " + std::to_string(nodo));
    return Sei(m.Forme[static_cast<std::size_t>(modo - 1)], 6 * static_cast<std::size_t>(nodo - 1));
}

// Displacements of a node in each mode, scaled for the condition and not yet combined, in mode
// order from index 0. A static condition gives an empty list, but only after the node number has
// been checked, and GetCinRelativoNodi relies on that check.
std::vector<TSefVal6> TDatiCalcoloSEF::GetCinNodoModi(int nodo, int condizione, TTipoVerifica tipo)
{
    const auto& caso = p_->Caso(condizione, tipo);
    const TSefInput& in = p_->C().input;
    if (nodo < 1 || nodo > in.NumNodi + in.NumMaster)
        throw vantor::ERangeError("nodo " + std::to_string(nodo));
    if (!caso.Spettrale)
        return {};
    const std::size_t v = p_->IndiceVerifica(tipo);
    const auto& m = p_->C().verifiche[v].Modale;
    // The scale factors depend on the check and the condition, not on the node, so they are
    // computed once and reused for all the nodes.
    auto it = p_->scaleModi.find({v, condizione});
    if (it == p_->scaleModi.end())
        it = p_->scaleModi.emplace(std::make_pair(v, condizione), fem::CoefficientiSpettrali(in, m, tipo, condizione))
                 .first;
    const std::size_t nm = std::min({m.Modi.size(), m.Forme.size(), it->second.size()});
    const std::size_t da = 6 * static_cast<std::size_t>(nodo - 1);
    std::vector<TSefVal6> out(nm);
    for (std::size_t i = 0; i < nm; ++i) {
        // The length of a shape comes from the file and is not tied to the node count when
        // loading, so it is checked here before reading the six values.
        if (da + 6 > m.Forme[i].size())
            throw vantor::EFileDanneggiato(TestoDanneggiato);
        for (std::size_t k = 0; k < 6; ++k)
            out[i][k] = it->second[i] * m.Forme[i][da + k];
    }
    return out;
}

TSefVal6 TDatiCalcoloSEF::GetCinRelativoNodi(int nodo, int base, int condizione, TTipoVerifica tipo)
{
    const std::vector<TSefVal6> ma = GetCinNodoModi(nodo, condizione, tipo);
    const std::vector<TSefVal6> mb = GetCinNodoModi(base, condizione, tipo);
    const auto& caso = p_->Caso(condizione, tipo);
    TSefVal6 r{};
    if (!caso.Spettrale) {
        const TSefVal6 a = Sei(caso.Spost, 6 * static_cast<std::size_t>(nodo - 1));
        const TSefVal6 b = Sei(caso.Spost, 6 * static_cast<std::size_t>(base - 1));
        for (std::size_t k = 0; k < 6; ++k)
            r[k] = a[k] - b[k];
        return r;
    }
    const std::vector<double>& rho = GetCorrelazioneModi(tipo);
    const std::size_t nm = std::min(ma.size(), mb.size());
    if (rho.size() < nm * nm)
        throw vantor::EFileDanneggiato(TestoDanneggiato);
    for (std::size_t k = 0; k < 6; ++k) {
        double q = 0;
        for (std::size_t i = 0; i < nm; ++i)
            for (std::size_t j = 0; j < nm; ++j)
                q += (ma[i][k] - mb[i][k]) * rho[i * nm + j] * (ma[j][k] - mb[j][k]);
        r[k] = std::sqrt(std::max(0.0, q));
    }
    return r;
}

// Square matrix stored by rows: with 3 modes, the pair (1, 2) counted from 0 is at 1 x 3 + 2 = 5.
// It depends on the check only. The reference stays valid until the content is dropped, since
// entries of this map are not removed one by one.
const std::vector<double>& TDatiCalcoloSEF::GetCorrelazioneModi(TTipoVerifica tipo)
{
    const std::size_t v = p_->IndiceVerifica(tipo);
    auto it = p_->correlazioni.find(v);
    if (it != p_->correlazioni.end())
        return it->second;
    const auto& m = p_->C().verifiche[v].Modale;
    const std::size_t nm = std::min(m.Modi.size(), m.Forme.size());
    std::vector<double> rho(nm * nm);
    for (std::size_t i = 0; i < nm; ++i)
        for (std::size_t j = 0; j < nm; ++j)
            rho[i * nm + j] = fem::CorrelazioneModi(p_->C().input, m, i, j);
    return p_->correlazioni.emplace(v, std::move(rho)).first->second;
}

std::vector<TSefDatoPiano> TDatiCalcoloSEF::GetRigidezzeEMassePiani(TTipoVerifica tipo)
{
    const auto& pp = p_->C().verifiche[p_->IndiceVerifica(tipo)].Piani;
    std::vector<TSefDatoPiano> out;
    for (const auto& d : pp)
        out.push_back({d.Master, d.Massa, {d.CentroMasse[0], d.CentroMasse[1], d.CentroMasse[2]},
                       {d.CentroRigidezze[0], d.CentroRigidezze[1]}, d.KX, d.KY, d.KT});
    return out;
}

namespace {

// Position of a plate element among all plate elements (spectral results).
std::size_t IndicePiastra(const TSefInput& in, int gruppo, int elemento)
{
    // Spectral plate results lie one element after the other across all the groups, so the
    // elements of the earlier groups are counted first. If groups 1 and 2 have 4 and 6 elements,
    // element 2 of group 3 is at 10 + 1 = 11. The caller must have checked both numbers.
    std::size_t k = 0;
    for (int p = 1; p < gruppo; ++p)
        k += static_cast<std::size_t>(std::max(0, in.Piastre[static_cast<std::size_t>(p)].NumElementi));
    return k + static_cast<std::size_t>(elemento - 1);
}

// A mode shape scaled as the solution scales it, made in one pass (a copy
// scaled after reads and writes every value twice).
std::vector<double> ModoScalato(const std::vector<double>& forma, double c)
{
    std::vector<double> u;
    u.reserve(forma.size());
    for (double v : forma)
        u.push_back(v * c);
    return u;
}

// A scaled mode as a case read by the plates alone: the displacements of
// the nodes, as Sistema::CasoDeformata gives them, with the members' values
// left zero. That one builds the stiffness of every member of the model for
// each mode, which a cut through walls or the pieces of a wall never read.
fem::RisultatiCaso DeformataNodi(const TSefInput& in, std::vector<double> u)
{
    // The shape must have six values for every node and master; another length is refused here,
    // before elements index into it. The zeros for the members only give their vectors the right
    // size: forces read from such a case would be zero, so it suits the plates alone.
    if (u.size() != 6 * static_cast<std::size_t>(in.NumNodi + in.NumMaster))
        throw fem::ErroreSistema(fem::EsitoDatiNonValidi, 0, "deformata con un numero di valori non coerente con il modello");
    fem::RisultatiCaso r;
    r.Spost = std::move(u);
    r.ForzeIni.assign(6 * static_cast<std::size_t>(in.NumAste), 0.0);
    r.SpostLoc.assign(12 * static_cast<std::size_t>(in.NumAste), 0.0);
    return r;
}

// Global displacements of a plate element's nodes (internal order).
Eigen::VectorXd SpostamentiElemento(const fem::RisultatiCaso& caso, const fem::GeometriaPiastra& g)
{
    // Position p splits into node p / 6 and component p % 6, so the vector has the six values of
    // each node in the element's own node order, as the element stiffness expects. A node number
    // beyond the case's displacements is reported as a damaged file.
    Eigen::VectorXd ug(6 * g.n);
    for (int p = 0; p < 6 * g.n; ++p) {
        const std::size_t d =
            6 * static_cast<std::size_t>(g.Nodi[static_cast<std::size_t>(p / 6)] - 1) + static_cast<std::size_t>(p % 6);
        if (d >= caso.Spost.size())
            throw vantor::EFileDanneggiato(TestoDanneggiato);
        ug(p) = caso.Spost[d];
    }
    return ug;
}

// Five points of eight values each. A spectral case stores them already combined, as these cannot
// be recovered from combined displacements; a static case computes them from the displacements of
// the element's nodes with the group's section for this condition.
TSollPiastra SollPiastra(const TSefInput& in, const fem::RisultatiCaso& caso, int gruppo, int elemento, int condizione,
                         TTipoVerifica tipo, double fattore)
{
    if (gruppo < 1 || gruppo > in.NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(gruppo));
    if (elemento < 1 || elemento > in.Piastre[static_cast<std::size_t>(gruppo)].NumElementi)
        throw vantor::ERangeError("elemento " + std::to_string(elemento) + " della piastra " + std::to_string(gruppo));
    TSollPiastra r{};
    if (caso.Spettrale) {
        // Forty values per element, point by point: value 19 goes to point 19 / 8 = 2, component
        // 19 % 8 = 3. The size is checked against the whole block before copying.
        const std::size_t o = 40 * IndicePiastra(in, gruppo, elemento);
        if (caso.Piastre.size() < o + 40)
            throw vantor::EFileDanneggiato(TestoDanneggiato);
        for (std::size_t k = 0; k < 40; ++k)
            r[k / 8][k % 8] = caso.Piastre[o + k] * fattore;
        return r;
    }
    try {
        const auto s = fem::SforziGruppo(in, gruppo, fem::SezioneGruppoCaso(in, gruppo, condizione, tipo),
                                         [&](const fem::GeometriaPiastra& g) { return SpostamentiElemento(caso, g); },
                                         elemento)[static_cast<std::size_t>(elemento)];
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t k = 0; k < 8; ++k)
                r[i][k] = s[i][k] * fattore;
    } catch (const fem::ErroreSistema& e) {
        throw vantor::EMovra(e.what());
    }
    return r;
}

} // namespace

TSollPiastra TDatiCalcoloSEF::getDiagPiastra(int gruppo, int elemento, int condizione, TTipoVerifica tipo, double fattore)
{
    const auto& caso = p_->Caso(condizione, tipo);
    return SollPiastra(p_->C().input, caso, gruppo, elemento, condizione, tipo, fattore);
}

// Same results as asking for each element, but a static condition goes through the group in a
// single call instead of one per element. Entry 0 stays zero so that the element number is the
// index.
std::vector<TSollPiastra> TDatiCalcoloSEF::getDiagPiastre(int gruppo, int condizione, TTipoVerifica tipo, double fattore)
{
    const auto& caso = p_->Caso(condizione, tipo);
    const TSefInput& in = p_->C().input;
    if (gruppo < 1 || gruppo > in.NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(gruppo));
    const int ne = in.Piastre[static_cast<std::size_t>(gruppo)].NumElementi;
    std::vector<TSollPiastra> out(static_cast<std::size_t>(ne) + 1);
    if (caso.Spettrale) {
        for (int e = 1; e <= ne; ++e)
            out[static_cast<std::size_t>(e)] = SollPiastra(in, caso, gruppo, e, condizione, tipo, fattore);
        return out;
    }
    try {
        const auto s = fem::SforziGruppo(in, gruppo, fem::SezioneGruppoCaso(in, gruppo, condizione, tipo),
                                         [&](const fem::GeometriaPiastra& g) { return SpostamentiElemento(caso, g); });
        // Also bounded by the number of results returned, so an element without one keeps zeros.
        for (int e = 1; e <= ne && e < static_cast<int>(s.size()); ++e)
            for (std::size_t i = 0; i < 5; ++i)
                for (std::size_t k = 0; k < 8; ++k)
                    out[static_cast<std::size_t>(e)][i][k] = s[static_cast<std::size_t>(e)][i][k] * fattore;
    } catch (const fem::ErroreSistema& e) {
        throw vantor::EMovra(e.what());
    }
    return out;
}

namespace {

// Origin and unit axes of a cut or of a border: e1 and e2 lie in the section and e3 is its normal.
// The side e3 points to is called positive, and the forces given are those that side exerts on the
// other.
struct TernaSC {
    Eigen::Vector3d O, e1, e2, e3;
};

Eigen::Vector3d PuntoSC(const TPoint3DS& p)
{
    return {p.X, p.Y, p.Z};
}

// Builds the plane through three points: e1 runs from the first to the second, e3 is normal to all
// three and e2 completes the right-handed set. Points (0,0,0), (1,0,0) and (0,1,0) give the global
// X, Y and Z. Swapping the last two turns the normal over, and with it the sign of the forces.
TernaSC TernaTaglio(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3)
{
    TernaSC t;
    t.O = PuntoSC(p1);
    const Eigen::Vector3d a = PuntoSC(p2) - t.O, b = PuntoSC(p3) - t.O;
    // Tolerances follow the size of the triangle but never fall below 1e-6 in absolute terms, so
    // coordinates of any magnitude are judged in proportion.
    const double scala = std::max({a.norm(), b.norm(), 1.0});
    if (a.norm() > 1e-6 * scala) {
        t.e1 = a.normalized();
        t.e3 = t.e1.cross(b);
    } else {
        // One point for the first two: a horizontal plane, axis 2 toward the third.
        t.e3 = Eigen::Vector3d::UnitZ();
        const Eigen::Vector3d bh(b.x(), b.y(), 0);
        if (bh.norm() <= 1e-6 * scala)
            throw vantor::EMovra("Piano di taglio non definito: punti coincidenti");
        // With the third point toward global Y, e1 becomes Y x Z = X, and the product below then
        // gives e2 = Y, toward that point as intended.
        t.e1 = bh.normalized().cross(t.e3);
    }
    // Before it is normalised, the length of e3 is the distance of the third point from the line
    // of the first two, so this test catches points on one line. In the horizontal case e3 is
    // already a unit vector and passes.
    if (t.e3.norm() <= 1e-6 * scala)
        throw vantor::EMovra("Piano di taglio non definito: punti allineati");
    t.e3.normalize();
    t.e2 = t.e3.cross(t.e1);
    return t;
}

// Fills positions 1 to 6 with three forces and three moments along e1, e2 and e3; position 0 is
// always 0. Loops over these results therefore run from 1 to 6. The normal force is in position 3.
TForzeSezione ComponentiSC(const TernaSC& t, const Eigen::Vector3d& F, const Eigen::Vector3d& M, double fattore)
{
    return {0.0, fattore * F.dot(t.e1), fattore * F.dot(t.e2), fattore * F.dot(t.e3),
            fattore * M.dot(t.e1), fattore * M.dot(t.e2), fattore * M.dot(t.e3)};
}

// What a cut selects: plate groups and whether the members are cut too.
struct SelezioneSC {
    std::vector<int> gruppi;
    bool aste = false;
};

// Mode 2 with plate groups named: those groups alone (a wall's own cut).
// Otherwise the whole model: every plate group and every member.
SelezioneSC Selezione(const TSefInput& in, const TOpzioniSelezione_SC& o)
{
    SelezioneSC s;
    // Numbers below 1 are ignored, a number above the last group throws, and a group named twice
    // is taken once, so its forces are not doubled. If mode 2 ends with no valid group, the
    // selection falls back to the whole model, members included.
    if (o.Modo == 2) {
        for (const auto* l : {&o.Elementi, &o.Elementi2})
            for (int32_t k : *l) {
                if (k < 1)
                    continue;
                if (k > in.NumPiastre)
                    throw vantor::ERangeError("piastra " + std::to_string(k));
                if (std::find(s.gruppi.begin(), s.gruppi.end(), k) == s.gruppi.end())
                    s.gruppi.push_back(k);
            }
    }
    if (s.gruppi.empty()) {
        for (int k = 1; k <= in.NumPiastre; ++k)
            s.gruppi.push_back(k);
        s.aste = true;
    }
    return s;
}

// Force and moment about the origin carried across the plane in one case,
// and the centre of the cut material (weighted by the cut area).
struct SommaSC {
    // The moment is kept about the global origin while summing, because the centre of the cut is
    // known only after every piece has been added. The centre is held as a sum of position times
    // area, to be divided by the total area at the end.
    Eigen::Vector3d F = Eigen::Vector3d::Zero(), MO = Eigen::Vector3d::Zero(), centro = Eigen::Vector3d::Zero();
    double peso = 0;
    void Aggiungi(const Eigen::Vector3d& P, const Eigen::Vector3d& f, const Eigen::Vector3d& m)
    {
        // The force at P contributes its own moment and the moment of its arm: a force of 10 along
        // Y at x = 2 adds 20 about Z.
        F += f;
        MO += P.cross(f) + m;
    }
};

// The plates of the groups in each case; `condSezione` gives the cracked
// section, `condCarichi` the surface loads (0: a deformed shape without
// loads).
void TaglioPiastre(const TSefInput& in, const TernaSC& t, const std::vector<int>& gruppi,
                   const std::vector<const fem::RisultatiCaso*>& casi, int condSezione, int condCarichi,
                   TTipoVerifica tipo, std::vector<SommaSC>& somme)
{
    // Three Gauss points along each cut segment: exact for the linear
    // force fields of a bending wall.
    const double gx[3] = {0.5 - std::sqrt(0.15), 0.5, 0.5 + std::sqrt(0.15)}, gw[3] = {5.0 / 18, 8.0 / 18, 5.0 / 18};
    // Geometry, stiffness and intersection are worked out once per element and then used for every
    // case, which is why all the modes are passed together.
    for (int gr : gruppi) {
        const fem::SezionePiastra sez = fem::SezioneGruppoCaso(in, gr, condSezione, tipo);
        const int ne = in.Piastre[static_cast<std::size_t>(gr)].NumElementi;
        for (int e = 1; e <= ne; ++e) {
            const fem::GeometriaPiastra g = fem::GeometriaElemento(in, gr, e);
            Eigen::Vector3d X[4];
            double d[4];
            bool sopra = false, sotto = false;
            int sulPiano = 0;
            double dim = 0;
            for (int i = 0; i < g.n; ++i) {
                const auto& nd = in.Nodi[static_cast<std::size_t>(g.Nodi[static_cast<std::size_t>(i)])];
                X[i] = Eigen::Vector3d(nd.X, nd.Y, nd.Z);
                d[i] = (X[i] - t.O).dot(t.e3);
            }
            // The longest side sets the scale for deciding that a vertex lies on the plane.
            // Distances within 1e-9 of it are set to exactly 0, so that the later tests with == 0
            // are reliable.
            for (int i = 0; i < g.n; ++i)
                dim = std::max(dim, (X[(i + 1) % g.n] - X[i]).norm());
            for (int i = 0; i < g.n; ++i) {
                if (std::abs(d[i]) <= 1e-9 * dim) {
                    d[i] = 0;
                    ++sulPiano;
                }
                // A vertex on the plane belongs to the positive side, so
                // that a cut along a mesh line is counted once.
                (d[i] >= 0 ? sopra : sotto) = true;
            }
            // An element entirely on one side gives nothing. With a side on the plane, the element
            // above has no vertex below and stops here, so only the element below contributes and
            // the line is not counted twice.
            if (!sopra || !sotto)
                continue;
            if (sulPiano >= 2) {
                // The cut runs along a side of the element below it: the
                // side's nodes pass to it their nodal forces, exact by
                // equilibrium where the stresses of the side are not.
                const Eigen::MatrixXd K = fem::RigidezzaElemento(in, gr, g, sez);
                const Eigen::VectorXd carico =
                    condCarichi > 0 ? fem::CaricoElemento(in, gr, e, g, condCarichi) : Eigen::VectorXd::Zero(6 * g.n);
                Eigen::Vector3d a = Eigen::Vector3d::Zero(), b = a;
                bool primo = true;
                for (int i = 0; i < g.n; ++i)
                    if (d[i] == 0) {
                        (primo ? a : b) = X[i];
                        primo = false;
                    }
                const double L = (b - a).norm();
                for (std::size_t c = 0; c < casi.size(); ++c) {
                    // Stiffness times displacements less the element's own loads gives the forces
                    // that the rest of the structure applies to the element's nodes. At the nodes
                    // on the plane these are the forces passed from the positive side, the sign
                    // used for the whole cut.
                    const Eigen::VectorXd f = K * SpostamentiElemento(*casi[c], g) - carico;
                    for (int i = 0; i < g.n; ++i)
                        if (d[i] == 0)
                            somme[c].Aggiungi(X[i], f.segment<3>(6 * i), f.segment<3>(6 * i + 3));
                    somme[c].centro += 0.5 * (a + b) * L * sez.Spessore;
                    somme[c].peso += L * sez.Spessore;
                }
                continue;
            }
            std::vector<Eigen::Vector3d> pt;
            for (int i = 0; i < g.n; ++i) {
                const int j = (i + 1) % g.n;
                // The crossing point divides the side in proportion to the distances: with d = 2
                // at one end and -1 at the other it lies at 2 / (2 + 1) of the way. The test uses
                // the same >= 0 rule as above, so a vertex on the plane counts as positive.
                if ((d[i] >= 0) != (d[j] >= 0))
                    pt.push_back(X[i] + d[i] / (d[i] - d[j]) * (X[j] - X[i]));
            }
            if (pt.size() != 2)
                continue;
            const Eigen::Vector3d A = pt[0], B = pt[1];
            const double L = (B - A).norm();
            // An element that touches the plane at one vertex from below gives the same point
            // twice and a zero length. It is skipped, as the division by the length in
            // normalized() would otherwise have no meaning.
            if (!(L > 0))
                continue;
            // In-plane normal of the cut line toward the positive side.
            const Eigen::Vector3d nz = g.R.row(2).transpose();
            // The vector is perpendicular to both the plate's normal and the cut line, so it lies
            // in the plate and crosses the cut. It is turned to the positive side, so that the
            // tractions are those the positive part applies to the negative one.
            Eigen::Vector3d nu = nz.cross(B - A).normalized();
            if (nu.dot(t.e3) < 0)
                nu = -nu;
            const Eigen::Vector3d nl = g.R * nu;
            std::vector<Eigen::Vector2d> loc;
            for (double x : gx) {
                // The points are carried into the element's local axes, whose rows form R, because
                // the stresses are evaluated there. The tractions return to global axes through
                // the transpose.
                const Eigen::Vector3d q = g.R * (A + x * (B - A) - g.O);
                loc.emplace_back(q(0), q(1));
            }
            for (std::size_t c = 0; c < casi.size(); ++c) {
                const std::vector<fem::SforziPunto> sf = fem::SforziInPunti(g, sez, SpostamentiElemento(*casi[c], g), loc);
                for (int k = 0; k < 3; ++k) {
                    const auto& v = sf[static_cast<std::size_t>(k)];
                    const double w = gw[k] * L;
                    // Membrane and shear tractions, and the moment of the
                    // through-thickness stresses (normal x (M nu)).
                    const Eigen::Vector3d tl(v[0] * nl(0) + v[2] * nl(1), v[2] * nl(0) + v[1] * nl(1),
                                             v[6] * nl(0) + v[7] * nl(1));
                    // Components 3, 4 and 5 are the two bending moments and the twisting one. The
                    // normal crossed with (a, b) is (-b, a), which gives the swapped terms and the
                    // minus sign.
                    const Eigen::Vector3d ml(-(v[5] * nl(0) + v[4] * nl(1)), v[3] * nl(0) + v[5] * nl(1), 0);
                    somme[c].Aggiungi(A + gx[k] * (B - A), w * (g.R.transpose() * tl), w * (g.R.transpose() * ml));
                }
                somme[c].centro += 0.5 * (A + B) * L * sez.Spessore;
                somme[c].peso += L * sez.Spessore;
            }
        }
    }
}

// The members in each case: one crossing the plane, or ending on it from
// the negative side (an end on the plane belongs to the positive side, as
// for the plates, so a joint on the plane is counted once), at the point
// where its axis meets the plane. `condCarichi` 0: no span loads.
void TaglioAste(const TSefInput& in, const TernaSC& t, const std::vector<const fem::RisultatiCaso*>& casi,
                int condCarichi, std::vector<SommaSC>& somme)
{
    for (int a = 1; a <= in.NumAste; ++a) {
        const auto& as = in.Aste[static_cast<std::size_t>(a)];
        const fem::Geometria g = fem::GeometriaAsta(in, as);
        double di = (g.Xi - t.O).dot(t.e3), dj = (g.Xj - t.O).dot(t.e3);
        if (std::abs(di) <= 1e-9 * g.L)
            di = 0;
        if (std::abs(dj) <= 1e-9 * g.L)
            dj = 0;
        // Both ends on the same side, with an end on the plane counted as positive. A member lying
        // in the plane has both distances at 0 and is left out.
        if ((di >= 0) == (dj >= 0))
            continue;
        // Distance of the crossing from the first end. With L = 4, di = -1 and dj = 3 it is 4 x
        // (-1) / (-4) = 1. The two distances have different signs here, or one is zero, so the
        // denominator is not zero.
        const std::vector<double> x{g.L * di / (di - dj)};
        // The part toward the end on the positive side acts on the other.
        const double verso = dj >= 0 ? 1.0 : -1.0;
        // The area is only the weight for the centre of the cut. A member without a valid section
        // still brings its force and moment but does not move the centre.
        const double area = as.Sezione >= 1 && as.Sezione < static_cast<int>(in.Sezioni.size())
                                ? std::max(0.0, in.Sezioni[static_cast<std::size_t>(as.Sezione)].Geo[0])
                                : 0.0;
        for (std::size_t c = 0; c < casi.size(); ++c) {
            // No condition reads no span load (condition -1 has none).
            const fem::Stazione s = fem::DiagrammaAsta(in, *casi[c], condCarichi > 0 ? condCarichi : -1, a, &x)[0];
            // Back from the diagram's conventions to the force and moment
            // on the positive face (the part beyond x acting on [0, x]).
            const Eigen::Vector3d S(s[3], -s[8], -s[6]), M(s[4], -s[5], s[7]);
            const Eigen::Vector3d P(s[0], s[1], s[2]);
            somme[c].Aggiungi(P, verso * (g.R.transpose() * S), verso * (g.R.transpose() * M));
            somme[c].centro += P * area;
            somme[c].peso += area;
        }
    }
}

TForzeSezione RisultanteSC(const TernaSC& t, const SommaSC& s, double fattore)
{
    // Moves the moment from the origin to the centre of the cut material. If nothing with area was
    // cut, the origin of the plane is used, which avoids dividing by zero.
    const Eigen::Vector3d C = s.peso > 0 ? Eigen::Vector3d(s.centro / s.peso) : t.O;
    return ComponentiSC(t, s.F, s.MO - C.cross(s.F), fattore);
}

} // namespace

TForzeSezione TDatiCalcoloSEF::getSectCutForce(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                               const TOpzioniSelezione_SC& opzioni, int condizione, TTipoVerifica tipo,
                                               double fattore)
{
    TForzeSezione tutto{}, piastre{};
    getSectCutForce(p1, p2, p3, opzioni, condizione, tipo, tutto, piastre, fattore);
    return tutto;
}

// Resultants of everything cut and of the plates alone. A static condition gives signed values; a
// spectral one repeats the cut for each mode and combines the six components at the end. Cutting
// first and combining last matters, because combined internal forces have lost their signs and
// would not sum correctly.
void TDatiCalcoloSEF::getSectCutForce(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                      const TOpzioniSelezione_SC& opzioni, int condizione, TTipoVerifica tipo,
                                      TForzeSezione& tutto, TForzeSezione& piastre, double fattore)
{
    const auto& caso = p_->Caso(condizione, tipo);
    const TSefInput& in = p_->C().input;
    const TernaSC t = TernaTaglio(p1, p2, p3);
    const SelezioneSC sel = Selezione(in, opzioni);
    // Both shares are reduced to the centre of the whole cut, so that they
    // add up.
    auto risultanti = [&](std::vector<SommaSC>& sp, const std::vector<SommaSC>& sa, std::size_t i, TForzeSezione& rt,
                          TForzeSezione& rp) {
        SommaSC tot = sp[i];
        tot.F += sa[i].F;
        tot.MO += sa[i].MO;
        tot.centro += sa[i].centro;
        tot.peso += sa[i].peso;
        rt = RisultanteSC(t, tot, fattore);
        // The plates' sum takes over the centre and area of the whole cut only after the total has
        // been formed. The order matters: overwritten earlier, they would be added to the members'
        // share twice.
        sp[i].centro = tot.centro;
        sp[i].peso = tot.peso;
        rp = RisultanteSC(t, sp[i], fattore);
    };
    try {
        if (!caso.Spettrale) {
            // The members' sum exists even when no members are cut. It stays zero, so the total
            // equals the plates' share.
            std::vector<SommaSC> sp(1), sa(1);
            TaglioPiastre(in, t, sel.gruppi, {&caso}, condizione, condizione, tipo, sp);
            if (sel.aste)
                TaglioAste(in, t, {&caso}, condizione, sa);
            risultanti(sp, sa, 0, tutto, piastre);
            return;
        }
        // A spectral condition: the cut of every mode, scaled as the
        // solution scales it, then each component combined over the modes
        // (CQC, the solution's damping) as the member forces are. Only
        // magnitudes are left.
        const auto& modale = p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale;
        const std::size_t nm = std::min(modale.Modi.size(), modale.Forme.size());
        const std::vector<double> coeff = fem::CoefficientiSpettrali(in, modale, tipo, condizione);
        // The system of the model once per loaded file: a check cuts the
        // same walls in many conditions, and each system builds the masses
        // of every plate element.
        if (!p_->sistema)
            p_->sistema = std::make_unique<fem::Sistema>(in);
        const fem::Sistema& sis = *p_->sistema;
        const int cm = fem::CondizioneModale(in);
        const std::vector<int32_t> firma = sis.Firma(cm, tipo);
        std::vector<fem::RisultatiCaso> modi(nm);
        std::vector<const fem::RisultatiCaso*> casi(nm);
        for (std::size_t i = 0; i < nm; ++i) {
            std::vector<double> u = ModoScalato(modale.Forme[i], coeff[i]);
            // With members in the cut the full case is needed, since their end forces come from
            // it; otherwise the nodal displacements are enough and the shape is moved instead of
            // copied.
            modi[i] = sel.aste ? sis.CasoDeformata(firma, u) : DeformataNodi(in, std::move(u));
            casi[i] = &modi[i];
        }
        std::vector<SommaSC> sp(nm), sa(nm);
        // The modes are cut with the section of the modal condition and with no surface loads, as
        // a mode shape is a displacement field and carries no load of its own.
        TaglioPiastre(in, t, sel.gruppi, casi, cm, 0, tipo, sp);
        if (sel.aste)
            TaglioAste(in, t, casi, 0, sa);
        std::vector<TForzeSezione> rt(nm), rp(nm);
        for (std::size_t i = 0; i < nm; ++i)
            risultanti(sp, sa, i, rt[i], rp[i]);
        std::vector<double> rho(nm * nm);
        for (std::size_t i = 0; i < nm; ++i)
            for (std::size_t j = 0; j < nm; ++j)
                rho[i * nm + j] = fem::CorrelazioneModi(in, modale, i, j);
        // Combines each component separately, so the six results are largest values that need not
        // occur together. Entry 0 is skipped and stays zero.
        auto cqc = [&](const std::vector<TForzeSezione>& r, TForzeSezione& out) {
            out = {};
            for (std::size_t k = 1; k < 7; ++k) {
                double q = 0;
                for (std::size_t i = 0; i < nm; ++i)
                    for (std::size_t j = 0; j < nm; ++j)
                        q += r[i][k] * rho[i * nm + j] * r[j][k];
                out[k] = std::sqrt(std::max(0.0, q));
            }
        };
        cqc(rt, tutto);
        cqc(rp, piastre);
    } catch (const fem::ErroreSistema& e) {
        throw vantor::EMovra(e.what());
    }
}

namespace {

// The modes of a spectral condition as cases read by the plates alone,
// scaled as the solution scales them, and their correlation (CQC).
struct ModiSpettraliPiastre {
    std::vector<fem::RisultatiCaso> casi;
    std::vector<double> rho;
    int condizioneModale = 0;
    // Each component combined over the modes, a magnitude.
    template <std::size_t N>
    std::array<double, N> Combina(const std::vector<std::array<double, N>>& r) const
    {
        // Expects one result per mode, in the same order as the cases, since the correlation is
        // read by position. All N entries are combined, so a zero in every mode stays zero.
        const std::size_t nm = casi.size();
        std::array<double, N> out{};
        for (std::size_t k = 0; k < N; ++k) {
            double q = 0;
            for (std::size_t i = 0; i < nm; ++i)
                for (std::size_t j = 0; j < nm; ++j)
                    q += r[i][k] * rho[i * nm + j] * r[j][k];
            out[k] = std::sqrt(std::max(0.0, q));
        }
        return out;
    }
};

ModiSpettraliPiastre ModiSpettrali(const TSefInput& in, const fem::RisultatiModali& modale,
                                   std::unique_ptr<fem::Sistema>& sistema, int condizione, TTipoVerifica tipo)
{
    // Also creates the system on first use through the reference, so later queries on the same
    // file find it ready. The shapes are scaled for the condition here; callers compute a linear
    // quantity for each case and pass the values to Combina.
    const std::size_t nm = std::min(modale.Modi.size(), modale.Forme.size());
    const std::vector<double> coeff = fem::CoefficientiSpettrali(in, modale, tipo, condizione);
    if (!sistema)
        sistema = std::make_unique<fem::Sistema>(in);
    ModiSpettraliPiastre m;
    m.condizioneModale = fem::CondizioneModale(in);
    // The cracked sets of the modal condition checked as the solution
    // checks them, though the plates read only their own.
    (void)sistema->Firma(m.condizioneModale, tipo);
    for (std::size_t i = 0; i < nm; ++i)
        m.casi.push_back(DeformataNodi(in, ModoScalato(modale.Forme[i], coeff[i])));
    m.rho.resize(nm * nm);
    for (std::size_t i = 0; i < nm; ++i)
        for (std::size_t j = 0; j < nm; ++j)
            m.rho[i * nm + j] = fem::CorrelazioneModi(in, modale, i, j);
    return m;
}

} // namespace

// Forces at the top and foot of one wall. The list gives the plate groups that form it and the
// position chooses the group whose border nodes are read. The caller must accept combined modes
// explicitly for a spectral condition, because the result is then a magnitude without sign. A
// group without both border rows is reported as not present instead of throwing.
TForzeBordoPiastra TDatiCalcoloSEF::getDiagBordoPiastra(const std::vector<int>& piastre, int posizione, int condizione,
                                                        TTipoVerifica tipo, double fattore, bool modiCombinati)
{
    const auto& caso = p_->Caso(condizione, tipo);
    const TSefInput& in = p_->C().input;
    if (caso.Spettrale && !modiCombinati)
        throw vantor::EMovra("Forze sui bordi della piastra non disponibili per una condizione spettrale");
    if (posizione < 0 || posizione >= static_cast<int>(piastre.size()))
        throw vantor::ERangeError("posizione " + std::to_string(posizione) + " nell'elenco delle piastre");
    // The reference group, which supplies the border rows and the plate's normal. All the numbers
    // in the list are checked before any element is touched.
    const int rif = piastre[static_cast<std::size_t>(posizione)];
    if (rif < 1 || rif > in.NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(rif));
    for (int gr : piastre)
        if (gr < 1 || gr > in.NumPiastre)
            throw vantor::ERangeError("piastra " + std::to_string(gr));
    if (!BordoPiastraPresente(rif)) {
        TForzeBordoPiastra r;
        r.Presente = false;
        return r;
    }
    const TNodiEstremiMuroGruppo& b = p_->C().bordo[static_cast<std::size_t>(rif)];
    auto nodo = [&](int k) {
        if (k < 1 || k > in.NumNodi)
            throw vantor::ERangeError("nodo " + std::to_string(k));
        const auto& n = in.Nodi[static_cast<std::size_t>(k)];
        return Eigen::Vector3d(n.X, n.Y, n.Z);
    };
    // The border forces of one case: the nodal forces on the wall's
    // elements node by node, the loads of condition `condCarichi` (none
    // for a mode) taken out.
    const auto bordi = [&](const fem::RisultatiCaso& c, int condSezione, int condCarichi) {
        // Nodal forces summed by node over the wall's elements. At a node inside the wall the
        // elements' forces balance each other; at a border node what remains is the action of the
        // structure outside it. Each group should be listed once, because every entry adds its
        // elements again.
        std::map<int, Eigen::Matrix<double, 6, 1>> forze;
        Eigen::Vector3d normale = Eigen::Vector3d::Zero();
        for (int gr : piastre) {
            const fem::SezionePiastra sez = fem::SezioneGruppoCaso(in, gr, condSezione, tipo);
            for (int e = 1; e <= in.Piastre[static_cast<std::size_t>(gr)].NumElementi; ++e) {
                const fem::GeometriaPiastra g = fem::GeometriaElemento(in, gr, e);
                // The normal of the first element of the reference group serves the whole wall.
                // The exact zero test means that it has not been set yet.
                if (gr == rif && normale.isZero(0))
                    normale = g.R.row(2).transpose();
                Eigen::VectorXd f = fem::RigidezzaElemento(in, gr, g, sez) * SpostamentiElemento(c, g);
                if (condCarichi > 0)
                    f -= fem::CaricoElemento(in, gr, e, g, condCarichi);
                for (int i = 0; i < g.n; ++i) {
                    auto it = forze.try_emplace(g.Nodi[static_cast<std::size_t>(i)], Eigen::Matrix<double, 6, 1>::Zero())
                                  .first;
                    it->second += f.segment<6>(6 * i);
                }
            }
        }
        auto risultante = [&](const std::vector<int32_t>& nodi, double verso) {
            TForzeSezione r{};
            if (nodi.empty())
                return r;
            TernaSC t;
            // The first axis runs from the first to the last node of the row, so the order of the
            // stored nodes sets its direction, and with it the signs along the wall.
            t.e1 = nodo(nodi.back()) - nodo(nodi.front());
            if (t.e1.norm() > 0)
                t.e1.normalize();
            t.e3 = normale.cross(t.e1);
            // The normal of the border is turned upward whatever the orientation of the plate, so
            // that a positive normal force means the same at the top and at the foot.
            if (t.e3.z() < 0)
                t.e3 = -t.e3;
            t.e2 = t.e3.cross(t.e1);
            const Eigen::Vector3d C = 0.5 * (nodo(nodi.front()) + nodo(nodi.back()));
            Eigen::Vector3d F = Eigen::Vector3d::Zero(), M = Eigen::Vector3d::Zero();
            for (int k : nodi) {
                auto it = forze.find(k);
                // A border node that belongs to none of the wall's elements has no entry and adds
                // nothing.
                if (it == forze.end())
                    continue;
                const Eigen::Vector3d f = it->second.head<3>();
                F += f;
                // Moments are taken about the midpoint between the first and last node of the row,
                // not about the mean of its nodes, so uneven node spacing does not shift it.
                M += (nodo(k) - C).cross(f) + it->second.tail<3>();
            }
            return ComponentiSC(t, verso * F, verso * M, fattore);
        };
        TForzeBordoPiastra r;
        // At the top the wall is the part below the border; at the foot the
        // part above, which pushes on what carries it with the opposite
        // forces.
        r.Sopra = risultante(b.NodiSopra, 1.0);
        r.Sotto = risultante(b.NodiSotto, -1.0);
        return r;
    };
    try {
        if (!caso.Spettrale)
            return bordi(caso, condizione, condizione);
        // Every mode's border forces, then each component combined over
        // the modes.
        const ModiSpettraliPiastre m =
            ModiSpettrali(in, p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale, p_->sistema, condizione, tipo);
        std::vector<TForzeSezione> sopra, sotto;
        for (const auto& c : m.casi) {
            // Every mode runs through the same steps as a static case, with the modal condition's
            // section and 0 for the loads. The geometry, and so the axes, are the same for all
            // modes, which is what allows the components to be combined.
            const TForzeBordoPiastra f = bordi(c, m.condizioneModale, 0);
            sopra.push_back(f.Sopra);
            sotto.push_back(f.Sotto);
        }
        TForzeBordoPiastra r;
        r.Sopra = m.Combina(sopra);
        r.Sotto = m.Combina(sotto);
        r.Sopra[0] = r.Sotto[0] = 0;
        return r;
    } catch (const fem::ErroreSistema& e) {
        throw vantor::EMovra(e.what());
    }
}

// Both rows must have nodes: a group with only a top or only a foot counts as not present. The
// list of borders can be shorter than the list of groups, or empty, so the index is checked
// against both.
bool TDatiCalcoloSEF::BordoPiastraPresente(int gruppo)
{
    p_->Carica();
    const auto& bordo = p_->C().bordo;
    if (gruppo < 1 || gruppo > p_->C().input.NumPiastre || gruppo >= static_cast<int>(bordo.size()))
        return false;
    const TNodiEstremiMuroGruppo& b = bordo[static_cast<std::size_t>(gruppo)];
    return !b.NodiSopra.empty() && !b.NodiSotto.empty();
}

// Mean displacement of the top row less that of the foot row, along the horizontal direction (ex,
// ey). With ex = 1, top nodes at 3 and 5 and foot nodes at 1 and 1, the result is 4 - 1 = 3. The
// direction is used as given, so it should have unit length. A spectral condition combines the
// drift of each mode and returns a magnitude.
double TDatiCalcoloSEF::getDriftBordoPiastra(int gruppo, int condizione, TTipoVerifica tipo, double ex, double ey)
{
    const auto& caso = p_->Caso(condizione, tipo);
    const TSefInput& in = p_->C().input;
    if (gruppo < 1 || gruppo > in.NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(gruppo));
    if (gruppo >= static_cast<int>(p_->C().bordo.size()))
        throw vantor::EMovra("Nodi di bordo della piastra " + std::to_string(gruppo) + " non disponibili");
    const TNodiEstremiMuroGruppo& b = p_->C().bordo[static_cast<std::size_t>(gruppo)];
    if (b.NodiSopra.empty() || b.NodiSotto.empty())
        throw vantor::EMovra("Piastra " + std::to_string(gruppo) + " senza nodi sul bordo superiore o inferiore");
    const auto drift = [&](const fem::RisultatiCaso& c) {
        const auto media = [&](const std::vector<int32_t>& riga) {
            double s = 0;
            // Only true nodes are accepted in the rows, not masters. The rows were found not empty
            // before, so the division by their size is defined.
            for (int32_t k : riga) {
                if (k < 1 || k > in.NumNodi)
                    throw vantor::ERangeError("nodo " + std::to_string(k));
                const std::size_t d = 6 * static_cast<std::size_t>(k - 1);
                if (d + 1 >= c.Spost.size())
                    throw vantor::EFileDanneggiato(TestoDanneggiato);
                s += c.Spost[d] * ex + c.Spost[d + 1] * ey;
            }
            return s / static_cast<double>(riga.size());
        };
        return media(b.NodiSopra) - media(b.NodiSotto);
    };
    try {
        if (!caso.Spettrale)
            return drift(caso);
        const ModiSpettraliPiastre m =
            ModiSpettrali(in, p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale, p_->sistema, condizione, tipo);
        std::vector<std::array<double, 1>> r;
        for (const auto& c : m.casi)
            r.push_back({drift(c)});
        return m.Combina(r)[0];
    } catch (const fem::ErroreSistema& e) {
        throw vantor::EMovra(e.what());
    }
}


namespace {

// A piece's elements, its end nodes and the axes and centres of its ends.
struct PezzoSC {
    // Index 0 is the lower or first end and index 1 the upper or second one in all three arrays. A
    // node belongs to one end only, while an element can touch both.
    std::vector<int> elementi;
    std::set<int> nodi[2];
    TernaSC terna[2];
    Eigen::Vector3d centro[2];
};

PezzoSC PreparaPezzoSC(const TSefInput& in, int gr, const TPezzoPiastraSC& p, const TNodiEstremiMuroGruppo* bordo)
{
    PezzoSC r;
    const Eigen::Vector3d O = PuntoSC(p.Origine), Z = Eigen::Vector3d::UnitZ();
    Eigen::Vector3d u = PuntoSC(p.Fine) - O;
    u.z() = 0;
    // The direction along the wall is made horizontal, and global X takes over when the two given
    // points lie on one vertical. Distances along the piece are measured with it from the origin.
    u = u.norm() > 1e-6 ? Eigen::Vector3d(u.normalized()) : Eigen::Vector3d::UnitX();
    const auto& g = in.Piastre[static_cast<std::size_t>(gr)];
    auto punto = [&](int k) {
        if (k < 1 || k > in.NumNodi)
            throw vantor::ERangeError("nodo " + std::to_string(k));
        const auto& n = in.Nodi[static_cast<std::size_t>(k)];
        return Eigen::Vector3d(n.X, n.Y, n.Z);
    };
    std::set<int> dentro, fuori;
    for (int e = 1; e <= g.NumElementi; ++e) {
        const auto& el = g.Elementi[static_cast<std::size_t>(e)];
        const int nv = el.NumVertici();
        Eigen::Vector3d c = Eigen::Vector3d::Zero();
        for (int i = 0; i < nv; ++i)
            c += punto(el.Nodi[static_cast<std::size_t>(i)]);
        c /= nv;
        const double s = (c - O).dot(u), h = c.z() - O.z();
        // An element belongs to the piece when its centroid falls in the rectangle given by Da, A,
        // ZBase and ZTesta, heights being measured from the origin's own level. With ZBase = 0 and
        // ZTesta = 3, a centroid at 2.9 is in and one at 3.1 is out, even if the element crosses
        // the limit.
        const bool nel = s >= p.Da - 1e-6 && s <= p.A + 1e-6 && h >= p.ZBase - 1e-6 && h <= p.ZTesta + 1e-6;
        if (nel)
            r.elementi.push_back(e);
        for (int i = 0; i < nv; ++i)
            (nel ? dentro : fuori).insert(el.Nodi[static_cast<std::size_t>(i)]);
    }
    // The boundary of the piece is made of the nodes shared by elements inside and outside it. At
    // these nodes the piece's elements alone are not in balance, and the missing part is what the
    // neighbours apply.
    std::set<int> confine;
    for (int k : dentro)
        if (fuori.count(k))
            confine.insert(k);
    // The foot and the top of the wall have no further elements of this group beyond them, so they
    // would not be found as shared nodes. For upright pieces the stored border rows supply them.
    if (!p.Trave && bordo)
        for (const auto* riga : {&bordo->NodiSotto, &bordo->NodiSopra})
            for (int k : *riga)
                if (dentro.count(k))
                    confine.insert(k);
    // Each boundary node goes to the nearer end: by distance along the wall for a beam, by height
    // otherwise. A node exactly halfway goes to end 1, so none is taken twice.
    const double metaS = 0.5 * (p.Da + p.A), metaZ = 0.5 * (p.ZBase + p.ZTesta);
    for (int k : confine) {
        const Eigen::Vector3d X = punto(k);
        const bool alto = p.Trave ? (X - O).dot(u) >= metaS : X.z() - O.z() >= metaZ;
        r.nodi[alto ? 1 : 0].insert(k);
    }
    for (int j = 0; j < 2; ++j) {
        TernaSC& t = r.terna[j];
        // The normals point outward at both ends. The forces are those applied to the piece, so a
        // pull gives a positive component 3 at either end, while the components along e1 have
        // opposite signs at the two ends of a piece in balance.
        const double verso = j == 0 ? -1.0 : 1.0;
        if (p.Trave) {
            t.e1 = Z;
            t.e3 = verso * u;
            r.centro[j] = O + u * (j == 0 ? p.Da : p.A) + Z * metaZ;
        } else {
            t.e1 = u;
            t.e3 = verso * Z;
            r.centro[j] = O + u * metaS + Z * (j == 0 ? p.ZBase : p.ZTesta);
        }
        t.e2 = t.e3.cross(t.e1);
        t.O = r.centro[j];
    }
    return r;
}

} // namespace

// Forces at the two ends of each piece of one wall, in the order of the pieces given. Pieces are
// prepared once from the geometry, then the element forces are summed at their end nodes, once for
// a static condition or once per mode for a spectral one, with the combination at the end.
std::vector<TForzePezzoPiastra> TDatiCalcoloSEF::getForzePezziPiastra(int gruppo,
                                                                     const std::vector<TPezzoPiastraSC>& pezzi,
                                                                     int condizione, TTipoVerifica tipo,
                                                                     double fattore)
{
    const auto& caso = p_->Caso(condizione, tipo);
    const TSefInput& in = p_->C().input;
    if (gruppo < 1 || gruppo > in.NumPiastre)
        throw vantor::ERangeError("piastra " + std::to_string(gruppo));
    const TNodiEstremiMuroGruppo* bordo =
        gruppo < static_cast<int>(p_->C().bordo.size()) ? &p_->C().bordo[static_cast<std::size_t>(gruppo)] : nullptr;
    std::vector<PezzoSC> pz;
    for (const auto& p : pezzi)
        pz.push_back(PreparaPezzoSC(in, gruppo, p, bordo));
    // The elements of the pieces, each with its stiffness and load once:
    // a spectral condition reads them again in every mode.
    struct TElementoPezzo {
        fem::GeometriaPiastra g;
        Eigen::MatrixXd K;
        Eigen::VectorXd carico;
    };
    auto prepara = [&](int condSezione, int condCarichi) {
        const fem::SezionePiastra sez = fem::SezioneGruppoCaso(in, gruppo, condSezione, tipo);
        std::map<int, TElementoPezzo> el;
        for (const auto& p : pz)
            for (int e : p.elementi) {
                // An element that two pieces share is prepared once, as its stiffness depends on
                // the group and the element only.
                if (el.count(e))
                    continue;
                TElementoPezzo x;
                x.g = fem::GeometriaElemento(in, gruppo, e);
                x.carico = condCarichi > 0 ? fem::CaricoElemento(in, gruppo, e, x.g, condCarichi)
                                           : Eigen::VectorXd::Zero(6 * x.g.n);
                x.K = fem::RigidezzaElemento(in, gruppo, x.g, sez);
                el.emplace(e, std::move(x));
            }
        return el;
    };
    // Force and moment about each end's middle, per piece, in one case.
    auto forze = [&](const fem::RisultatiCaso& c, const std::map<int, TElementoPezzo>& el) {
        std::vector<TForzePezzoPiastra> r(pz.size());
        for (std::size_t q = 0; q < pz.size(); ++q) {
            Eigen::Vector3d F[2] = {Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()};
            Eigen::Vector3d M[2] = {Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero()};
            for (int e : pz[q].elementi) {
                const TElementoPezzo& x = el.at(e);
                const fem::GeometriaPiastra& g = x.g;
                const Eigen::VectorXd& carico = x.carico;
                // Only the piece's own elements enter the sum, so at a shared node the part of the
                // neighbouring elements is left out. Elements of the piece that meet at an end
                // node add up there.
                const Eigen::VectorXd f = x.K * SpostamentiElemento(c, g) - carico;
                for (int i = 0; i < g.n; ++i) {
                    const int k = g.Nodi[static_cast<std::size_t>(i)];
                    for (int j = 0; j < 2; ++j)
                        if (pz[q].nodi[j].count(k)) {
                            const auto& nd = in.Nodi[static_cast<std::size_t>(k)];
                            const Eigen::Vector3d fi = f.segment<3>(6 * i);
                            F[j] += fi;
                            // The arm is measured from the middle of the end as defined by the
                            // piece's limits, not from the mean of the nodes found, so the moment
                            // refers to the same point however the mesh falls.
                            M[j] += (Eigen::Vector3d(nd.X, nd.Y, nd.Z) - pz[q].centro[j]).cross(fi) +
                                    f.segment<3>(6 * i + 3);
                        }
                }
            }
            for (int j = 0; j < 2; ++j)
                r[q][static_cast<std::size_t>(j)] = ComponentiSC(pz[q].terna[j], F[j], M[j], fattore);
        }
        return r;
    };
    try {
        if (!caso.Spettrale)
            return forze(caso, prepara(condizione, condizione));
        // A spectral condition: every mode, scaled as the solution scales
        // it, then each component combined over the modes (CQC).
        const auto& modale = p_->C().verifiche[p_->IndiceVerifica(tipo)].Modale;
        const std::size_t nm = std::min(modale.Modi.size(), modale.Forme.size());
        const std::vector<double> coeff = fem::CoefficientiSpettrali(in, modale, tipo, condizione);
        // The system of the model once per loaded file: a check cuts the
        // same walls in many conditions, and each system builds the masses
        // of every plate element.
        if (!p_->sistema)
            p_->sistema = std::make_unique<fem::Sistema>(in);
        const fem::Sistema& sis = *p_->sistema;
        const int cm = fem::CondizioneModale(in);
        // The cracked sets of the modal condition checked as the solution
        // checks them, though the pieces read only the plates' own.
        (void)sis.Firma(cm, tipo);
        std::vector<std::vector<TForzePezzoPiastra>> rm(nm);
        // Stiffnesses are computed with the section of the modal condition before the loop over
        // the modes, as they do not change from one mode to the next; only the displacements do.
        const auto el = prepara(cm, 0);
        for (std::size_t i = 0; i < nm; ++i) {
            std::vector<double> u = ModoScalato(modale.Forme[i], coeff[i]);
            rm[i] = forze(DeformataNodi(in, std::move(u)), el);
        }
        std::vector<double> rho(nm * nm);
        for (std::size_t i = 0; i < nm; ++i)
            for (std::size_t j = 0; j < nm; ++j)
                rho[i * nm + j] = fem::CorrelazioneModi(in, modale, i, j);
        std::vector<TForzePezzoPiastra> out(pz.size());
        for (std::size_t q = 0; q < pz.size(); ++q)
            for (std::size_t e = 0; e < 2; ++e)
                for (std::size_t k = 1; k < 7; ++k) {
                    double v = 0;
                    for (std::size_t i = 0; i < nm; ++i)
                        for (std::size_t j = 0; j < nm; ++j)
                            v += rm[i][q][e][k] * rho[i * nm + j] * rm[j][q][e][k];
                    out[q][e][k] = std::sqrt(std::max(0.0, v));
                }
        return out;
    } catch (const fem::ErroreSistema& e) {
        throw vantor::EMovra(e.what());
    }
}

} // namespace corlin
