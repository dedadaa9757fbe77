/*
 * Fills the node block of a column: the beams around its head and foot, the columns continuing
 * beyond them, the end restraints and the two effective lengths. Each end is searched first, and
 * its results go both into the byte records and into a table of member indices and lengths. The
 * effective lengths come last because they turn that table into stiffness sums, then into one
 * flexibility per end and plane. Beam directions follow one angle, taken from the section and the
 * head node, at both ends.
 */
#include "checkdata/preparation/UDatiNodoPilastri.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

namespace {
// The record is raw bytes, so memcpy avoids any alignment or aliasing trouble. T alone decides how
// many bytes are written, which is why the calls spell it out, and the offset is not checked.
template <class T>
void Metti(uint8_t* p, std::size_t off, T v)
{
    std::memcpy(p + off, &v, sizeof v);
}
// Shape and dimensions of a member's section type; returns its angle.
float SezioneAsta(const nubrel::TInputMovra& m, int32_t asta, float copriferro, uint8_t* r)
{
    const auto a = m.GestioneAste.getAstaGlob(asta);
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(a.Sezione, s);
    Metti<char16_t>(r, 0, static_cast<char16_t>(s.Forma));
    // D[1] goes to 4 and 12, D[6] to 8 and 36; the offsets do not follow the order of the
    // dimensions.
    Metti<float>(r, 4, s.D[1]);
    Metti<float>(r, 12, s.D[1]);
    Metti<float>(r, 8, s.D[6]);
    Metti<float>(r, 36, s.D[6]);
    Metti<float>(r, 16, copriferro);
    // D[2] to D[5] fill 20, 24, 28 and 32.
    for (int i = 2; i <= 5; ++i)
        Metti<float>(r, 20 + 4 * static_cast<std::size_t>(i - 2), s.D[i]);
    Metti<float>(r, 40, s.D[7]);
    Metti<float>(r, 44, s.D[8]);
    return s.Angolo;
}
// Elastic modulus (daN/cm²) of a section type's material: its concrete,
// or structural steel; `ripiego` for anything else.
double ModuloSezione(const nubrel::TInputMovra& m, const vantor2::TSezione& s, double ripiego)
{
    if (s.TipoMateriale == 2)
        return 2100000.0;
    // The range test must come before the table lookup. A concrete whose modulus is not above 0
    // also takes the fallback.
    if (s.TipoMateriale == 0 && s.NumMateriale >= 1 && s.NumMateriale <= 10 && m.EditorMateriali.Cls(s.NumMateriale).Ec > 0)
        return m.EditorMateriali.Cls(s.NumMateriale).Ec;
    return ripiego;
}

// Sums of E·J/l at one column end, index 0 for the first plane and 1 for the second. Members are
// added one by one, so the sums must start at zero.
struct TRigidezzePiani {
    double Colonne[2] = {}, Travi[2] = {};
};

// A member's section type with its second moments (cm⁴): [3] Jx, [4] Jy.
vantor2::TSezione SezioneDi(const nubrel::TInputMovra& m, int32_t asta)
{
    vantor2::TSezione s;
    m.EditorTipologie.getTipologia(m.GestioneAste.getAstaGlob(asta).Sezione, s);
    return s;
}

} // namespace

double RigidezzaFlessionale(double E, double J, double l)
{
    // A member without a positive length adds nothing to the sums instead of dividing by zero.
    // With 300000, 90000 and 300 the result is 9.0e7.
    return l > 0 ? E * J / l : 0.0;
}

double FlessibilitaRelativaEstremo(double rigidezzaColonne, double rigidezzaTravi, bool baseInFondazione)
{
    // Columns of 4e7 on beams of 1e8 give 4e7 / 2e8 = 0.2; columns of 1e7 would give 0.05 and are
    // raised to 0.1. Beams whose stiffness sums to zero count as no beams.
    if (rigidezzaTravi > 0)
        return std::max(0.1, rigidezzaColonne / (2.0 * rigidezzaTravi));
    return baseInFondazione ? 0.1 : FlessibilitaEstremoLibero;
}

void DatiTraveNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, float fattore, uint8_t* r)
{
    if (asta != 0) {
        const auto& cop = m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
        // The inner call writes the section into the record and returns the angle stored here.
        // With member 0 neither happens, and those bytes keep what the block already held.
        Metti<float>(r, 56, SezioneAsta(m, asta, cop[2], r));
    }
    Metti<float>(r, 48, lunghezza);
    Metti<float>(r, 52, fattore);
}

void DatiPilastroNodo(const nubrel::TInputMovra& m, int32_t asta, float lunghezza, uint8_t* r)
{
    if (asta != 0) {
        const auto& cop = m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
        // Column records use cover 3, beam records cover 2. They have no factor, so the angle sits
        // at 52 and the record is four bytes shorter.
        Metti<float>(r, 52, SezioneAsta(m, asta, cop[3], r));
    }
    Metti<float>(r, 48, lunghezza);
}

namespace {

// The two effective lengths of the column (first plane, second plane), 0
// under a design code without them.
std::array<float, 2> LunghezzeLibereColonna(const nubrel::TInputMovra& m, const TColonnaNodi& c,
                                            const vantor2::TSezione& sez, int numCls, const TAsteNodiColonna& r,
                                            const float (&luceTravi)[2][4], float lungSopra, float lungSotto)
{
    const auto& gen = m.DatiGenModello.StrutturaDatiGenerali;
    const auto norma = gen.Codici.Normativa;
    if (norma != vantor::TNormativa::Eurocodici && norma != vantor::TNormativa::DM2008 &&
        norma != vantor::TNormativa::DM2018)
        return {0.0f, 0.0f};
    const double l = c.Luce;
    // Written as a negation so that a NaN length is turned away as well.
    if (!(l > 0))
        return {0.0f, 0.0f};
    const double E = ModuloSezione(m, sez, m.EditorMateriali.Cls(numCls).Ec);
    const auto pc = vantor2::ParametriSezione(sez);
    // Plane 0 (local x): column J about y; plane 1 (local y): J about x.
    const double J[2] = {pc[4], pc[3]};
    TRigidezzePiani estremi[2]; // head, foot
    const int32_t continua[2] = {r.PilastroSopra, r.PilastroSotto};
    const float luceContinua[2] = {lungSopra, lungSotto};
    const int32_t* travi[2] = {r.Testa, r.Piede};
    for (int e = 0; e < 2; ++e) {
        vantor2::TSezione sc;
        const bool conContinua = continua[e] != 0;
        std::vector<double> pcc;
        if (conContinua) {
            // The continuing column's properties are read once per end and serve both planes.
            sc = SezioneDi(m, continua[e]);
            pcc = vantor2::ParametriSezione(sc);
        }
        for (int p = 0; p < 2; ++p) {
            estremi[e].Colonne[p] = RigidezzaFlessionale(E, J[p], l);
            // Index 4 for the first plane and 3 for the second, the same pairing as in J above.
            if (conContinua)
                estremi[e].Colonne[p] += RigidezzaFlessionale(ModuloSezione(m, sc, E), pcc[p == 0 ? 4 : 3], luceContinua[e]);
        }
        // Beams at a and a + 180 hold the first plane, at a + 90 and a + 270
        // the second; a beam bends about its own horizontal axis (Jx).
        for (int d = 0; d < 4; ++d) {
            if (travi[e][d] == 0)
                continue;
            const vantor2::TSezione st = SezioneDi(m, travi[e][d]);
            // d counts quarter turns from a, so d % 2 sends 0 and 2 to the first plane, 1 and 3 to
            // the second.
            estremi[e].Travi[d % 2] +=
                RigidezzaFlessionale(ModuloSezione(m, st, E), vantor2::ParametriSezione(st)[3], luceTravi[e][d]);
        }
    }
    const bool controventata = gen.Opzioni.Controventata != 0;
    // Only the foot can count as fixed when it has no beams; the head is passed false below and
    // becomes pinned in that case.
    const bool baseInFondazione = c.Vincoli.PNp == 0;
    std::array<float, 2> out{};
    for (int p = 0; p < 2; ++p) {
        const double k1 = FlessibilitaRelativaEstremo(estremi[0].Colonne[p], estremi[0].Travi[p], false);
        const double k2 = FlessibilitaRelativaEstremo(estremi[1].Colonne[p], estremi[1].Travi[p], baseInFondazione);
        out[static_cast<std::size_t>(p)] = static_cast<float>(LunghezzaLiberaEC2(controventata, k1, k2, l));
    }
    return out;
}

} // namespace

TAsteNodiColonna CalcolaDatiNodoColonna(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                        const TColonnaNodi& c, const vantor2::TSezione& sez, int numCls,
                                        TDatiInputPilastriNodo& out)
{
    using N = TDatiInputPilastriNodo;
    const auto& v = c.Vincoli;
    // The first and last members are read below, so the list must not be empty.
    if (v.IdGlob.empty())
        vantor::LanciaRangeError(0, 1, 1);
    if (numCls < 1 || numCls > 10)
        vantor::LanciaRangeError(numCls, 1, 10);
    uint8_t* b = out.B.data();
    TAsteNodiColonna r;
    // With a section angle of 30 and a fixed-line angle of 15, beams are sought at 45, 135, 225
    // and 315.
    const double a = sez.Angolo + nubrel::LeggiFiloNodo(m, v.PNt, v.Nt).Angolo;
    // Head a, a + 90, a + 180, a + 270 and foot likewise, with their records.
    const std::size_t recTesta[4] = {N::TraveTesta0, N::TraveTesta90, N::TraveTesta180, N::TraveTesta270};
    const std::size_t recPiede[4] = {N::TravePiede0, N::TravePiede90, N::TravePiede180, N::TravePiede270};
    float luceTravi[2][4] = {};
    // Handles one end: collects the members meeting at the node, looks for one in each direction,
    // and writes its record even when none is found. The collected list is returned because the
    // search for the continuing column needs it.
    const auto estremo = [&](int piano, int nodo, int32_t* aste, const std::size_t* rec, float* luci) {
        std::vector<int32_t> l;
        nubrel::AsteConvergentiNodo(m, piano, nodo, l, false, false, false, false);
        // Opposite directions are searched one after the other, but each result is stored under
        // its own index d.
        for (int d : {0, 2, 1, 3}) {
            TAstaInDirezione t;
            if (!l.empty())
                t = AstaConvergenteInDirezione(m, piano, nodo, a + 90.0 * d, l, false);
            aste[d] = t.Asta;
            luci[d] = t.Lunghezza;
            DatiTraveNodo(m, t.Asta, t.Lunghezza, t.Fattore, b + rec[d]);
        }
        return l;
    };
    const auto lTesta = estremo(v.PNt, v.Nt, r.Testa, recTesta, luceTravi[0]);
    float lung = 0;
    SommaLunghezzaPilastriConsecutivi(m, true, lTesta, v.IdGlob.front(), v.PNt, v.Nt, r.PilastroSopra, lung);
    DatiPilastroNodo(m, r.PilastroSopra, lung, b + N::PilastroTesta);
    // Saved here because the foot search passes the same variable again; from then on lung belongs
    // to the lower column.
    const float lungSopra = lung;
    const auto lPiede = estremo(v.PNp, v.Np, r.Piede, recPiede, luceTravi[1]);
    // Members run from the top down, so the foot starts from the last one, and its storey argument
    // is one below the foot node's: 1 for a foot at storey 2.
    SommaLunghezzaPilastriConsecutivi(m, true, lPiede, v.IdGlob.back(), v.PNp - 1, v.Np, r.PilastroSotto, lung);
    DatiPilastroNodo(m, r.PilastroSotto, lung, b + N::PilastroPiede);

    const auto& gen = m.DatiGenModello.StrutturaDatiGenerali;
    Metti<float>(b, N::CoeffOmog, static_cast<float>(gen.Materiali.CoeffOmogeneizzazione));
    Metti<float>(b, N::ModuloCls, m.EditorMateriali.Cls(numCls).G);
    const auto ve = VincoliEstremiColonna(m, sef, v, a);
    b[N::Vincoli] = ve.TestaPrimo;
    b[N::Vincoli + 1] = ve.PiedePrimo;
    b[N::Vincoli + 2] = ve.TestaSecondo;
    b[N::Vincoli + 3] = ve.PiedeSecondo;
    // These four values go to 608, 616, 624 and 632, interleaved with the eight below, which run
    // from 612 to 668 and end right before the effective lengths.
    for (std::size_t i = 0; i < 4; ++i)
        Metti<float>(b, 608 + 8 * i, 0.01f);
    for (std::size_t i = 0; i < 8; ++i)
        Metti<float>(b, 612 + 8 * i, 1000000.0f);
    const auto lib = LunghezzeLibereColonna(m, c, sez, numCls, r, luceTravi, lungSopra, lung);
    // The second plane is stored ahead of the first, so the array indices run backwards here.
    Metti<float>(b, N::LunghezzaLibera2, lib[1]);
    Metti<float>(b, N::LunghezzaLibera1, lib[0]);
    std::vector<int32_t> muri;
    // Set to 1 when no wall meets the head node; the foot is not examined.
    b[N::SenzaMuri] = nubrel::MuriConvergentiNodo(m, v.PNt, v.Nt, muri, false) == 0 ? 1 : 0;
    return r;
}

} // namespace checkdata
