#include "modules/udf/UDF_UnioniLegnoModello.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>

#include "checkdata/records/UMaterialiVerifica.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"

namespace udf {

namespace prg = progettisti;

namespace {

bool AstaAlNodo(const TUdf_Dati_Asta& a, int32_t n) { return !a.AstaSost && (a.Noi == n || a.Nof == n); }

// The member's unit direction in plan and height, from its start node.
std::array<double, 3> Direzione(const TUdf_Dati& d, const TUdf_Dati_Asta& a)
{
    const auto& i = d.Nodo(a.Noi);
    const auto& f = d.Nodo(a.Nof);
    std::array<double, 3> v{f.x - i.x, f.Y - i.Y, f.z - i.z};
    const double l = std::hypot(v[0], v[1], v[2]);
    if (l > 0)
        for (double& c : v)
            c /= l;
    return v;
}

// Two members on one straight line (either way round).
bool Allineate(const TUdf_Dati& d, const TUdf_Dati_Asta& a, const TUdf_Dati_Asta& b)
{
    const auto u = Direzione(d, a), v = Direzione(d, b);
    return std::abs(std::abs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]) - 1) < 1e-6;
}

bool TraveLegno(const TUdf_Dati& d, const TUdf_Dati_Asta& a)
{
    return a.ElemTrave && (a.TipoElemMetallico == 0 || a.TipoElemMetallico == 1) && a.Tip > 0 &&
           a.Tip < static_cast<int32_t>(d.Tipi.size()) && d.Tipo(a.Tip).Mater == 3;
}

bool Inserto(TEnumUnioni k)
{
    return k == UNI_UdfLE_01 || k == UNI_UdfLE_08 || k == UNI_UdfLE_13 || k == UNI_UdfLE_14 || k == UNI_UdfLE_16 ||
           k == UNI_UdfLE_17 || k == UNI_UdfLE_24 || k == UNI_UdfLE_25 || k == UNI_UdfLE_26;
}

// The inserted plate a steel column takes welded to it: kind 25 on the
// open profiles (I, H, channels), 26 on the closed ones (tubes, hollow
// sections); none on a steel section of another shape. A timber column's
// slotted plate (01) is no kind for steel.
TEnumUnioni InsertoAcciaio(const TUdf_Dati& d, const TUdf_Dati_Asta& colonna)
{
    if (colonna.Tip <= 0 || colonna.Tip >= static_cast<int32_t>(d.Tipi.size()))
        return UNI_none;
    const auto& t = d.Tipo(colonna.Tip);
    if (t.Mater != 2)
        return UNI_none;
    const auto in = [&](std::initializer_list<int> l) {
        return std::find(l.begin(), l.end(), t.Prof.Forma) != l.end();
    };
    if (in({2, 3, 4, 5, 23, 24, 25}))
        return UNI_UdfLE_25;
    if (in({7, 8, 9, 10, 13}))
        return UNI_UdfLE_26;
    return UNI_none;
}

bool Legno(const TUdf_Dati& d, const TUdf_Dati_Asta& a)
{
    return a.Tip > 0 && a.Tip < static_cast<int32_t>(d.Tipi.size()) && d.Tipo(a.Tip).Mater == 3;
}

bool Calcestruzzo(const TUdf_Dati& d, const TUdf_Dati_Asta& a)
{
    return a.Tip > 0 && a.Tip < static_cast<int32_t>(d.Tipi.size()) && d.Tipo(a.Tip).Mater == 0;
}

// The shoe and the bearing that fit the support's material (timber or
// concrete; none on another or an unknown one): a shoe only for a level
// member, whose end sits square in it; a bearing for any.
void AggiungiAppoggi(const TUdf_Dati& d, const TUdf_Dati_Asta& a, const TUdf_Dati_Asta& supporto,
                     TEnumUnioni scarpaLegno, TEnumUnioni appoggioLegno, TEnumUnioni scarpaCls,
                     TEnumUnioni appoggioCls, std::vector<TEnumUnioni>& tipi)
{
    if (supporto.Tip <= 0 || supporto.Tip >= static_cast<int32_t>(d.Tipi.size()))
        return;
    const auto m = d.Tipo(supporto.Tip).Mater;
    if (m != 3 && m != 0)
        return;
    if (std::abs(Direzione(d, a)[2]) < 1e-6)
        tipi.push_back(m == 3 ? scarpaLegno : scarpaCls);
    tipi.push_back(m == 3 ? appoggioLegno : appoggioCls);
}

double Su(double v) { return std::ceil(v - 1e-9); }

bool ColonnaLegno(const TUdf_Dati& d, const TUdf_Dati_Asta& a) { return !a.ElemTrave && Legno(d, a); }

// The steel socket round a member's end: bolts through the member between
// its two walls.
bool Bicchiere(TEnumUnioni k)
{
    return k == UNI_UdfLE_15 || (k >= UNI_UdfLE_19 && k <= UNI_UdfLE_23);
}

// The concrete of a plinth type that has a plan: its material, 0 when the
// plinth or its concrete is not known.
int32_t ClsPlinto(const TUdf_Dati& d, int32_t tipo)
{
    if (tipo < 1 || tipo >= static_cast<int32_t>(d.TipiPlinti.size()))
        return 0;
    const auto& p = d.TipiPlinti[static_cast<std::size_t>(tipo)];
    const int32_t m = p.NumMatCls;
    if (!(p.Bx > 0 && p.By > 0) || m < 1 || m > vantor2::NumMaterialiPerTipo || !d.InputMovra ||
        !(d.InputMovra->EditorMateriali.Cls(m).fck > 0))
        return 0;
    return m;
}

// Member 1's timber in the joint's data: its characteristic strengths and
// its kind, hardwood only for the hardwood classes (D18 ... D70): k90 is
// lower for hardwood, so a timber not known as one is taken as softwood.
void LegnoMembro1(prg::TDatiUnioneLegno& v, const checkdata::TMaterialeLegnoVerifica& legno)
{
    v.rhok1 = legno.Profilo.rhok;
    v.ft0k1 = legno.Profilo.ft0k;
    v.fvk1 = legno.Profilo.fvk;
    const auto& n = legno.Nome;
    v.Specie1 = n.size() >= 2 && n[0] == 'D' && std::isdigit(static_cast<unsigned char>(n[1]))
                    ? prg::TSpecieLegno::Latifoglia
                    : prg::TSpecieLegno::Conifera;
}

// Whether a beam's end shear in its vertical plane (Txz, the local z axis
// upright) changes sense between the envelope's largest and least values:
// the shear across the beam's width pushes the plate or the angles across
// their plane and loads no edge of the group.
bool TaglioCambiaVerso(const TUdf_Dati_InvUdf& s) { return s.p.T13 * s.n.T13 < 0; }

// The larger bending moment of a member's envelope at its end at node n
// (N·mm).
double MomentoEstremo(const TUdf_Dati_Asta& a, int32_t n)
{
    const auto& s = a.Noi == n ? a.NiSoll : a.NfSoll;
    double m = 0;
    for (const auto& x : {s.p, s.n})
        m = std::max({m, std::abs(x.M12) * 100.0, std::abs(x.M13) * 100.0});
    return m;
}

// Whether member w (a unit direction) lies in the vertical plane of a
// member of direction u, within 2 degrees.
bool NelPianoVerticale(const std::array<double, 3>& u, const std::array<double, 3>& w)
{
    const double piano = std::hypot(u[0], u[1]);
    return piano > 0 && std::abs(u[0] * w[1] - u[1] * w[0]) / piano <= std::sin(2 * 3.14159265358979323846 / 180);
}

// The column standing below node n (0: none), as the places take it.
int32_t ColonnaSotto(const TUdf_Dati& d, int32_t n)
{
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& c = d.Asta(i);
        if (AstaAlNodo(c, n) && !c.ElemTrave && d.Nodo(c.Noi == n ? c.Nof : c.Noi).z < d.Nodo(n).z)
            return i;
    }
    return 0;
}

// The timber column rising from node n on a timber beam running on
// through the node under it, where neither a column below nor a concrete
// plinth carries it (the place of UNI_UdfLE_17): 0 where none.
int32_t ColonnaSuTraveLegno(const TUdf_Dati& d, int32_t n)
{
    if (ColonnaSotto(d, n) || ClsPlinto(d, d.TipoPlintoNodo(n)) != 0)
        return 0;
    std::vector<int32_t> aste;
    for (int32_t i = 1; i <= d.NumAste; ++i)
        if (AstaAlNodo(d.Asta(i), n))
            aste.push_back(i);
    bool trave = false;
    for (int32_t s : aste)
        for (int32_t t : aste)
            trave = trave || (s < t && TraveLegno(d, d.Asta(s)) && TraveLegno(d, d.Asta(t)) &&
                              Allineate(d, d.Asta(s), d.Asta(t)));
    if (!trave)
        return 0;
    for (int32_t c : aste) {
        const auto& a = d.Asta(c);
        if (ColonnaLegno(d, a) && d.Nodo(a.Noi == n ? a.Nof : a.Noi).z > d.Nodo(n).z)
            return c;
    }
    return 0;
}

// The unit plan direction of a column's inserted plate at its foot: along
// its larger side (its depth H lies along its axis rotation, B square to
// it).
std::array<double, 3> PianoPiastraColonna(const TUdf_Dati& d, int32_t n, int32_t colonna)
{
    const auto col = d.CopiaDatiAsta(n, colonna, false);
    const auto& t = d.Tipo(d.Asta(colonna).Tip);
    const double a = (col.RotAsse + (t.H >= t.B ? 0.0 : 90.0)) * 3.14159265358979323846 / 180;
    return {std::cos(a), std::sin(a), 0};
}

// The member whose plate carries brace c at node n (0: none): a timber
// brace meeting a timber beam's end on a timber column (the plate through
// it), a concrete one (the plate on its face) or a steel one that takes a
// welded plate, in that beam's vertical plane (where the plate stands),
// goes on the plate of the beam on its side of the column (leaning
// towards it in plan), else of any such beam; of two, the lower numbered.
// At a timber column's foot on a timber beam (no column below) a timber
// brace rising from the node in the plane of the column's plate goes on
// that column's plate. A lattice member, a brace not of timber or in no
// such plane has none.
int32_t ProprietarioControvento(const TUdf_Dati& d, int32_t n, int32_t c)
{
    if (c < 1 || c > d.NumAste || d.Asta(c).TipoElemMetallico != 2 || !Legno(d, d.Asta(c)))
        return 0;
    const auto& a = d.Asta(c);
    auto w = Direzione(d, a);
    if (a.Nof == n)
        for (double& x : w)
            x = -x;
    // At a timber column's foot on a timber beam the column's plate, along
    // its larger side, carries a brace rising from the node in that plane.
    if (const int32_t piede = ColonnaSuTraveLegno(d, n))
        return w[2] > 1e-9 && NelPianoVerticale(PianoPiastraColonna(d, n, piede), w) ? piede : 0;
    const int32_t colonna = ColonnaSotto(d, n);
    if (!colonna || !(Legno(d, d.Asta(colonna)) || Calcestruzzo(d, d.Asta(colonna)) ||
                      InsertoAcciaio(d, d.Asta(colonna)) != UNI_none))
        return 0;
    int32_t qualsiasi = 0;
    for (int32_t b = 1; b <= d.NumAste; ++b) {
        const auto& t = d.Asta(b);
        if (b == c || !AstaAlNodo(t, n) || !TraveLegno(d, t))
            continue;
        auto u = Direzione(d, t);
        if (t.Nof == n)
            for (double& x : u)
                x = -x;
        if (!NelPianoVerticale(u, w))
            continue;
        if (u[0] * w[0] + u[1] * w[1] > 1e-9)
            return b;
        if (!qualsiasi)
            qualsiasi = b;
    }
    return qualsiasi;
}

// The kinds whose beam's plate goes on into a brace's slot: through the
// timber column (into this beam or into both), on the concrete column's
// face, welded to the steel column's.
bool PiastraPortaControvento(TEnumUnioni k)
{
    return k == UNI_UdfLE_01 || k == UNI_UdfLE_16 || k == UNI_UdfLE_14 || k == UNI_UdfLE_25 || k == UNI_UdfLE_26;
}

// The bracing or lattice member at node n that keeps the joint of kind k
// at p from being designed (0: none): one no beam's plate carries, or one
// this place's beam carries on a kind whose plate does not reach it. A
// brace carried on another beam's plate leaves this place free.
int32_t ControventoNonPortato(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k)
{
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (!AstaAlNodo(a, p.Nodo) || !a.ElemTrave || (a.TipoElemMetallico != 2 && a.TipoElemMetallico != 3))
            continue;
        const int32_t b = ProprietarioControvento(d, p.Nodo, i);
        if (b == 0 || (b == p.Asta && (p.Base ? k != UNI_UdfLE_17 : !PiastraPortaControvento(k))))
            return i;
    }
    return 0;
}

// The refusal of a joint at a node a bracing or lattice member meets,
// naming that member.
std::string TestoControventoAlNodo(const TUdf_Dati& d, TEnumUnioni k, int32_t asta)
{
    const std::string unione = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: ";
    if (d.Asta(asta).TipoElemMetallico == 3)
        return unione + "l'asta " + std::to_string(asta) +
               " della travatura reticolare arriva nel nodo e l'unione non ne porta la forza: progettare a parte il "
               "nodo della travatura reticolare";
    return unione + "il controvento " + std::to_string(asta) +
           " arriva nel nodo e l'unione non ne porta la forza: collegare il controvento con un'unione propria "
           "fuori dal nodo o progettare il nodo a parte";
}

// Where brace c refuses kind k at p but another kind of that place carries
// it on its plate and is designed there: the hint naming that kind, to
// follow the refusal; empty otherwise.
std::string UnioneChePortaIlControvento(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k,
                                        int32_t c, double kmod, double gammaM)
{
    if (ProprietarioControvento(d, p.Nodo, c) != p.Asta)
        return {};
    for (const auto t : p.Tipi) {
        if (t == k || !(PiastraPortaControvento(t) || (t == UNI_UdfLE_17 && p.Base)))
            continue;
        prg::TDatiUnioneLegno u;
        std::string e;
        if (DatiUnioneLegno(d, p, t, kmod, gammaM, u, e))
            return "; l'unione \"" + TUdf_Dati::DescrizioneUnione(t) + "\" di questa posizione lo porta sulla sua piastra";
    }
    return {};
}

// The other timber beam when beam b and it are the only members at its
// node (0: none, or anything else meets them there).
int32_t GiuntoTestaTesta(const TUdf_Dati& d, const std::vector<int32_t>& aste, int32_t b)
{
    if (aste.size() != 2)
        return 0;
    const int32_t o = aste[0] == b ? aste[1] : aste[0];
    return o != b && TraveLegno(d, d.Asta(o)) ? o : 0;
}

// The first concrete wall of the node's storey that ends on its line (0:
// none, or no model's input).
int32_t MuroAlNodo(const TUdf_Dati& d, int32_t n)
{
    if (!d.InputMovra)
        return 0;
    const auto& nodo = d.Nodo(n);
    const auto& muri = d.InputMovra->Muri;
    for (int w = 1; w <= muri.numElementi(nodo.Piano); ++w) {
        const auto m = muri.getMuro(w, nodo.Piano);
        if ((m.Filo1 == nodo.Num_Filo || m.Filo2 == nodo.Num_Filo) && m.TipoMateriale == 0)
            return w;
    }
    return 0;
}

// Whether wall w of node n's storey has its top at the node: no wall of
// the storey above stands on its lines (the wall then runs on over the
// node, whose level is no top) nor ends on the node's line (a wall rising
// from the node beside the member's end would stand in its way).
bool TestaMuroAlNodo(const TUdf_Dati& d, int32_t n, int32_t w)
{
    if (!d.InputMovra || w < 1)
        return false;
    const auto& nodo = d.Nodo(n);
    const auto& muri = d.InputMovra->Muri;
    const auto m = muri.getMuro(w, nodo.Piano);
    if (nodo.Piano + 1 > muri.numPiani())
        return true;
    if (muri.getNumMuroFF(m.Filo1, m.Filo2, nodo.Piano + 1) > 0)
        return false;
    for (int k = 1; k <= muri.numElementi(nodo.Piano + 1); ++k) {
        const auto o = muri.getMuro(k, nodo.Piano + 1);
        if (o.Filo1 == nodo.Num_Filo || o.Filo2 == nodo.Num_Filo)
            return false;
    }
    return true;
}

} // namespace

const std::vector<TEnumUnioni>& TipiUnioneLegno()
{
    static const std::vector<TEnumUnioni> t{UNI_UdfLE_01, UNI_UdfLE_02, UNI_UdfLE_13, UNI_UdfLE_03, UNI_UdfLE_25,
                                            UNI_UdfLE_26, UNI_UdfLE_16, UNI_UdfLE_24, UNI_UdfLE_08, UNI_UdfLE_14,
                                            UNI_UdfLE_15, UNI_UdfLE_17, UNI_UdfLE_18, UNI_UdfLE_19, UNI_UdfLE_20,
                                            UNI_UdfLE_21, UNI_UdfLE_22, UNI_UdfLE_23};
    return t;
}

bool KindPiedeColonnaLegno(TEnumUnioni k)
{
    return k == UNI_UdfLE_08 || k == UNI_UdfLE_15 || k == UNI_UdfLE_17 || k == UNI_UdfLE_18 || k == UNI_UdfLE_21;
}

bool KindLegnoProgettato(TEnumUnioni k)
{
    const auto& t = TipiUnioneLegno();
    return std::find(t.begin(), t.end(), k) != t.end();
}

int FunzioneAstaLegno(const TUdf_Dati_Asta& a)
{
    if (!a.ElemTrave)
        return 2;
    switch (a.TipoElemMetallico) {
    case 0:
    case 5:
    case 7: return 1;
    case 1: return 4;
    case 2: return 3;
    case 3: return 5;
    case 4: return 6;
    default: return 0;
    }
}

TModelloProgettistaLegno ModelloProgettistaLegno(const TUdf_Dati& d)
{
    TModelloProgettistaLegno m;
    for (int32_t i = 1; i <= d.NumNodi; ++i) {
        const auto& n = d.Nodo(i);
        m.Nodi.push_back({10.0 * n.x, 10.0 * n.Y, 10.0 * n.z, n.Piano, n.Num_Filo, n.Num_NodoGlo});
    }
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (a.AstaSost || a.Tip <= 0 || a.Noi < 1 || a.Nof < 1 || a.Noi > d.NumNodi || a.Nof > d.NumNodi)
            continue;
        TAstaProgettistaLegno r;
        r.Noi = a.Noi - 1;
        r.Nof = a.Nof - 1;
        r.IndInp = a.IndInp;
        r.IndSef = a.IndSef;
        r.Tipo = a.Tip;
        r.Funzione = FunzioneAstaLegno(a);
        r.Rotazione = a.RotAsse + (r.Funzione == 2 ? 90.0 : 0.0);
        r.Eccentricita = 10.0 * (a.SpoZ - a.NiPosZ);
        const float pos[6] = {a.NiPosX, a.NiPosY, a.NiPosZ, a.NfPosX, a.NfPosY, a.NfPosZ};
        for (int k = 0; k < 3; ++k) {
            r.PosI[k] = 10.0 * pos[k];
            r.PosF[k] = 10.0 * pos[3 + k];
        }
        r.Asta = i;
        m.Aste.push_back(r);
    }
    return m;
}

std::vector<TPosizioneUnioneLegno> PosizioniUnioniLegno(const TUdf_Dati& d)
{
    std::vector<TPosizioneUnioneLegno> r;
    for (int32_t n = 1; n <= d.NumNodi; ++n) {
        std::vector<int32_t> aste;
        for (int32_t i = 1; i <= d.NumAste; ++i)
            if (AstaAlNodo(d.Asta(i), n))
                aste.push_back(i);
        // The column that carries a beam stands below the node: one that
        // only rises from it (a beam at its foot) carries nothing.
        int32_t colonna = 0;
        for (int32_t i : aste) {
            const auto& c = d.Asta(i);
            if (!c.ElemTrave && d.Nodo(c.Noi == n ? c.Nof : c.Noi).z < d.Nodo(n).z && colonna == 0)
                colonna = i;
        }
        for (int32_t b : aste) {
            const auto& a = d.Asta(b);
            if (!TraveLegno(d, a))
                continue;
            TPosizioneUnioneLegno p;
            p.Nodo = n;
            p.Asta = b;
            if (colonna) {
                p.SuColonna = true;
                p.Supporto = colonna;
                // The plate slotted into the column and the angles bolted
                // through it are fixed in timber only: a concrete column
                // takes neither (its dowels or bolts would have nothing
                // to bear on) but a plate anchored to its face, a steel
                // one its own welded plate.
                if (Legno(d, d.Asta(colonna))) {
                    p.Tipi = {UNI_UdfLE_01, UNI_UdfLE_02};
                    // The beam on the other side: ending here, on one line
                    // with this one, of its section.
                    for (int32_t o : aste)
                        if (o != b && !p.Opposta && TraveLegno(d, d.Asta(o)) && d.Asta(o).Tip == a.Tip &&
                            Allineate(d, a, d.Asta(o)))
                            p.Opposta = o;
                    if (p.Opposta)
                        p.Tipi.push_back(UNI_UdfLE_14);
                    p.Tipi.push_back(UNI_UdfLE_22);
                }
                else if (Calcestruzzo(d, d.Asta(colonna)))
                    p.Tipi = {UNI_UdfLE_16, UNI_UdfLE_19};
                else if (const auto k = InsertoAcciaio(d, d.Asta(colonna)); k != UNI_none)
                    p.Tipi = {k};
                AggiungiAppoggi(d, a, d.Asta(colonna), UNI_UdfLE_04, UNI_UdfLE_06, UNI_UdfLE_09, UNI_UdfLE_11,
                                p.Tipi);
            } else {
                // A beam carries this one only where it runs on through the
                // node: two of its members on one line, this one across and
                // ending there (at a crossing of two lines neither is
                // carried).
                bool passante = false;
                for (int32_t s : aste)
                    passante = passante || (s != b && d.Asta(s).ElemTrave && Allineate(d, a, d.Asta(s)));
                // Two timber beams alone at the node, end to end: the plate
                // slotted into both splices them, on one line where the
                // model hinges the beam there (a beam running on through
                // carries its moment, which no splice of these takes), at
                // an angle (a ridge, a knee) always, the hinge then asked
                // of the model when it is designed.
                const auto o = GiuntoTestaTesta(d, aste, b);
                // The hinge is asked of both beams' ends: the splice is one
                // joint, offered on both rows or on neither.
                if (o && (!passante || std::max(MomentoEstremo(a, n), MomentoEstremo(d.Asta(o), n)) <=
                                           MomentoCernieraBase)) {
                    p.Supporto = o;
                    p.Tipi = {UNI_UdfLE_13};
                    const auto& nodo = d.Nodo(n);
                    p.Identificativo = "Nodo P=" + std::to_string(nodo.Piano) + " F=" + std::to_string(nodo.Num_Filo) +
                                       " A=" + std::to_string(b);
                    r.push_back(p);
                    continue;
                }
                if (passante)
                    continue;
                for (int32_t s : aste)
                    for (int32_t t : aste)
                        if (s < t && s != b && t != b && d.Asta(s).ElemTrave && d.Asta(t).ElemTrave &&
                            Allineate(d, d.Asta(s), d.Asta(t)) && !Allineate(d, a, d.Asta(s)) && !p.Supporto)
                            p.Supporto = s;
                if (!p.Supporto) {
                    // Nothing of the frame carries it: a concrete wall
                    // ending on the node's line takes a plate anchored to
                    // its face, the socket's back plate anchored likewise
                    // and, for a level beam, the shoe's. A purlin's bearing
                    // sits on a support's top: on the wall's where the wall
                    // ends at the node's level (no wall of the storey above
                    // on its lines or at the node), never on its face.
                    p.Muro = MuroAlNodo(d, n);
                    if (!p.Muro)
                        continue;
                    p.SuColonna = true;
                    p.Tipi = {UNI_UdfLE_16, UNI_UdfLE_19};
                    if (std::abs(Direzione(d, a)[2]) < 1e-6)
                        p.Tipi.push_back(UNI_UdfLE_09);
                    if (TestaMuroAlNodo(d, n, p.Muro))
                        p.Tipi.push_back(UNI_UdfLE_11);
                } else {
                    // The plate slotted into the main beam and the angles
                    // bolted through it are fixed in timber only; a
                    // concrete main beam takes a plate anchored to its face
                    // and the socket; a steel or masonry one no timber kind
                    // at all (nothing would hold the dowels or bolts).
                    if (Legno(d, d.Asta(p.Supporto)))
                        p.Tipi = {UNI_UdfLE_03, UNI_UdfLE_23};
                    else if (Calcestruzzo(d, d.Asta(p.Supporto)))
                        p.Tipi = {UNI_UdfLE_24, UNI_UdfLE_20};
                    AggiungiAppoggi(d, a, d.Asta(p.Supporto), UNI_UdfLE_05, UNI_UdfLE_07, UNI_UdfLE_10, UNI_UdfLE_12,
                                    p.Tipi);
                }
            }
            // A beam on a support that no kind fits is no place of a
            // timber joint.
            if (p.Tipi.empty())
                continue;
            const auto& nodo = d.Nodo(n);
            p.Identificativo = "Nodo P=" + std::to_string(nodo.Piano) + " F=" + std::to_string(nodo.Num_Filo) +
                               " A=" + std::to_string(b);
            r.push_back(p);
        }
    }
    // The timber columns' feet, after the beams' ends: a column rising from
    // a node on concrete (the column below or, where none stands below,
    // the node's plinth) or on timber (the column below, or a beam running
    // on through the node).
    for (int32_t n = 1; n <= d.NumNodi; ++n) {
        std::vector<int32_t> aste;
        for (int32_t i = 1; i <= d.NumAste; ++i)
            if (AstaAlNodo(d.Asta(i), n))
                aste.push_back(i);
        int32_t sotto = 0;
        for (int32_t i : aste) {
            const auto& c = d.Asta(i);
            if (!c.ElemTrave && d.Nodo(c.Noi == n ? c.Nof : c.Noi).z < d.Nodo(n).z && sotto == 0)
                sotto = i;
        }
        for (int32_t c : aste) {
            const auto& a = d.Asta(c);
            if (!ColonnaLegno(d, a) || !(d.Nodo(a.Noi == n ? a.Nof : a.Noi).z > d.Nodo(n).z))
                continue;
            TPosizioneUnioneLegno p;
            p.Nodo = n;
            p.Asta = c;
            p.Base = true;
            if (sotto) {
                p.Supporto = sotto;
                if (Calcestruzzo(d, d.Asta(sotto)))
                    p.Tipi = {UNI_UdfLE_08, UNI_UdfLE_15};
                // On a timber column the socket splices the two where no
                // beam meets them (a frame's column runs on through its
                // floors).
                else if (Legno(d, d.Asta(sotto)) &&
                         std::none_of(aste.begin(), aste.end(), [&](int32_t i) { return d.Asta(i).ElemTrave; }))
                    p.Tipi = {UNI_UdfLE_21};
            } else if (ClsPlinto(d, d.TipoPlintoNodo(n)) != 0) {
                p.Plinto = d.TipoPlintoNodo(n);
                p.Tipi = {UNI_UdfLE_08, UNI_UdfLE_15};
            } else {
                // A timber beam running on through the node under the
                // column: two of its members on one line.
                for (int32_t s : aste)
                    for (int32_t t : aste)
                        if (s < t && !p.Supporto && TraveLegno(d, d.Asta(s)) && TraveLegno(d, d.Asta(t)) &&
                            Allineate(d, d.Asta(s), d.Asta(t)))
                            p.Supporto = s;
                if (p.Supporto)
                    p.Tipi = {UNI_UdfLE_17, UNI_UdfLE_18, UNI_UdfLE_21};
            }
            if (p.Tipi.empty())
                continue;
            const auto& nodo = d.Nodo(n);
            p.Identificativo = "Nodo P=" + std::to_string(nodo.Piano) + " F=" + std::to_string(nodo.Num_Filo) +
                               " A=" + std::to_string(c);
            r.push_back(p);
        }
    }
    return r;
}

bool DatiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, double kmod,
                     double gammaM, prg::TDatiUnioneLegno& u, std::string& errore)
{
    if (!KindLegnoProgettato(k) || std::find(p.Tipi.begin(), p.Tipi.end(), k) == p.Tipi.end()) {
        errore = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non prevista in questa posizione";
        return false;
    }
    if (const int32_t c = ControventoNonPortato(d, p, k)) {
        errore = TestoControventoAlNodo(d, k, c) + UnioneChePortaIlControvento(d, p, k, c, kmod, gammaM);
        return false;
    }
    // The base plate's member is the column standing on it.
    const bool base = KindPiedeColonnaLegno(k);
    const std::string membro = base ? "della colonna " : "della trave ";
    if (p.Asta < 1 || p.Asta > d.NumAste ||
        !(base ? ColonnaLegno(d, d.Asta(p.Asta)) : TraveLegno(d, d.Asta(p.Asta)))) {
        errore = "L'asta " + std::to_string(p.Asta) +
                 (base ? " non è una colonna in legno" : " non è una trave in legno");
        return false;
    }
    const auto& a = d.Asta(p.Asta);
    const auto& t = d.Tipo(a.Tip);
    if (!(t.B > 0 && t.H > 0)) {
        errore = "Sezione " + membro + std::to_string(p.Asta) + " non definita";
        return false;
    }
    if (!d.InputMovra || t.NumMat < 1 || t.NumMat > vantor2::NumMaterialiPerTipo) {
        errore = "Materiale " + membro + std::to_string(p.Asta) + " non definito";
        return false;
    }
    if (base) {
        // What carries the column: concrete under the base plates (the
        // column below or the plinth), timber under the others.
        const bool cls = k == UNI_UdfLE_08 || k == UNI_UdfLE_15;
        const bool sotto = p.Supporto >= 1 && p.Supporto <= d.NumAste &&
                           (cls ? Calcestruzzo(d, d.Asta(p.Supporto)) : Legno(d, d.Asta(p.Supporto))) &&
                           d.Tipo(d.Asta(p.Supporto).Tip).B > 0 && d.Tipo(d.Asta(p.Supporto).Tip).H > 0;
        if (!sotto && (!cls || ClsPlinto(d, p.Plinto) == 0)) {
            errore = TestoSenzaSpazioPiastra;
            return false;
        }
        // The joints at a column's foot turn with it (a plate or a socket
        // on a few fasteners): the column the model fixes at its foot
        // would lose that moment.
        const auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
        double m = 0;
        for (const auto& x : {s.p, s.n})
            m = std::max({m, std::abs(x.M12) * 100.0, std::abs(x.M13) * 100.0});
        if (m > MomentoCernieraBase) {
            char momento[32];
            std::snprintf(momento, sizeof momento, "%.2f", m / 1e6);
            errore = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: la colonna " +
                     std::to_string(p.Asta) + " è incastrata al piede nel modello (momento " + momento +
                     " kNm); l'unione al piede della colonna è una cerniera: vincolare la colonna al piede con una "
                     "cerniera e ricalcolare";
            return false;
        }
    }
    // The splice turns as a hinge: beams the model joins rigidly there
    // would lose that moment. Either beam's end counts, so that the two
    // rows of one splice are refused alike.
    if (k == UNI_UdfLE_13) {
        int32_t continua = p.Asta;
        double m = MomentoEstremo(a, p.Nodo);
        if (p.Supporto >= 1 && p.Supporto <= d.NumAste)
            if (const double ms = MomentoEstremo(d.Asta(p.Supporto), p.Nodo); ms > m)
                m = ms, continua = p.Supporto;
        if (m > MomentoCernieraBase) {
            char momento[32];
            std::snprintf(momento, sizeof momento, "%.2f", m / 1e6);
            errore = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: la trave " +
                     std::to_string(continua) + " è continua nel nodo nel modello (momento " + momento +
                     " kNm); il giunto con piastra inserita è una cerniera: svincolare le travi nel nodo e ricalcolare";
            return false;
        }
    }
    checkdata::TMaterialeLegnoVerifica legno;
    try {
        const auto& em = d.InputMovra->EditorMateriali;
        checkdata::DefinisciLegnoUnione(em.Generico(vantor2::TTipoMateriale::Legno, t.NumMat),
                                        em.ClassificazioneLegno(t.NumMat), t.NumMat, legno);
    } catch (const std::exception& e) {
        errore = e.what();
        return false;
    }
    prg::TDatiUnioneLegno v;
    v.TipoUnione = k;
    v.Identificativo = p.Identificativo;
    v.AcciaioLegno = true;
    LegnoMembro1(v, legno);
    // The beam's end shear runs across its grain, its axial force along
    // it: the joint takes their resultant at its angle to the grain, the
    // envelope's largest of each (either sign: a compressed end bears on
    // the fasteners through the plate's clearance too), so that each
    // component's own checks (splitting, the timber's block) see their
    // largest value.
    v.h1 = 10.0 * t.H;
    v.kmod = kmod;
    v.ClasseServizio = ClasseServizioUnioneLegno(d, p);
    v.GammaM = gammaM;
    const auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
    const double V = 10.0 * std::max(std::hypot(s.p.T12, s.p.T13), std::hypot(s.n.T12, s.n.T13));
    const double N = 10.0 * std::max(std::abs(s.p.N), std::abs(s.n.N));
    v.F = std::hypot(V, N);
    v.Alfa1 = N > 0 ? std::atan2(V, N) * 180 / 3.14159265358979323846 : 90;
    // A shear whose sense the envelope turns (a roof's uplift) loads the
    // lower edge in turn; a column's at its foot acts either way.
    v.BordiCaricati = base || TaglioCambiaVerso(s);
    v.SpessorePiastra = 8;
    if (Inserto(k)) {
        // Dowels of S235 through a plate in a slot 2 mm wider than it.
        v.Connettore = prg::TConnettoreLegno::Spinotto;
        v.d = 12, v.fuk = 360;
        v.Piastra = prg::TPiastraLegno::Interna;
        v.t1 = (10.0 * t.B - v.SpessorePiastra - 2) / 2;
        // A column's plate lies along its larger side, the dowels through
        // the smaller.
        if (base) {
            v.t1 = (10.0 * std::min(t.B, t.H) - v.SpessorePiastra - 2) / 2;
            v.h1 = 10.0 * std::max(t.B, t.H);
        }
        // The plate lies in the plane of the member's axis and its depth
        // (a beam's H along the local z axis, its slot across B, the local
        // y axis; a column's larger side): the shear along the slot's
        // width pushes it across its plane, over its free length from the
        // face that holds it to the member's end.
        const bool lungoZ = !base || t.H >= t.B;
        const auto trasversale = [&](const TUdf_Dati_SollUdf& x) { return std::abs(lungoZ ? x.T12 : x.T13); };
        v.FTrasversalePiastra = 10.0 * std::max(trasversale(s.p), trasversale(s.n));
        v.LiberoPiastra = GiocoUnioneLegno;
    } else {
        // Bolts of class 8.8 through the member between the two angles or
        // the socket's two walls; a column's through its smaller side.
        v.Connettore = prg::TConnettoreLegno::Bullone;
        v.d = 12, v.fuk = 800;
        v.Piastra = prg::TPiastraLegno::DueEsterne;
        v.t1 = 10.0 * t.B;
        if (base) {
            v.t1 = 10.0 * std::min(t.B, t.H);
            v.h1 = 10.0 * std::max(t.B, t.H);
        }
    }
    if (!(v.t1 > v.d)) {
        errore = (base ? "Colonna " : "Trave ") + std::to_string(p.Asta) + " troppo stretta per l'unione";
        return false;
    }
    // The beam's group carries the moment of the force's lever, the beam
    // pinned where the model has it: at the column's axis (its plate's
    // dowels there, the column taking no moment from the beam, as the
    // frame was solved), at the face of the angles' legs, of the main
    // beam the plate is fixed to, of the steel column it is welded to or
    // of the concrete column it is anchored to; the beam's end
    // GiocoUnioneLegno clear of the face.
    v.DistanzaForza = GiocoUnioneLegno;
    // The plate welded to a steel column's face by a 5 mm fillet each
    // side, checked with the beam's side.
    if (k == UNI_UdfLE_25 || k == UNI_UdfLE_26)
        v.GolaSaldatura = GolaSaldaturaInserto;
    if (k == UNI_UdfLE_01 || k == UNI_UdfLE_14) {
        const auto& c = p.Supporto >= 1 && p.Supporto <= d.NumAste ? d.Asta(p.Supporto) : a;
        const bool colonna = p.Supporto >= 1 && p.Supporto <= d.NumAste && c.Tip > 0 &&
                             c.Tip < static_cast<int32_t>(d.Tipi.size()) && d.Tipo(c.Tip).B > 0 &&
                             d.Tipo(c.Tip).H > 0;
        if (colonna) {
            const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
            const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
            const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
            v.DistanzaForza += 10.0 * (dritta ? d.Tipo(c.Tip).H : d.Tipo(c.Tip).B) / 2;
        } else
            v.DistanzaForza = -1;
    }
    // The braces this beam's plate carries: a joint of the beam alone
    // would leave their forces out, so a brace the plate cannot take
    // refuses it with the brace's reason. The plate welded to a steel
    // column brings their forces to its fillets too.
    if (PiastraPortaControvento(k) || k == UNI_UdfLE_17) {
        std::vector<prg::TDatiUnioneLegno> gruppi;
        if (!ControventiUnioneLegno(d, p, v, gruppi, errore))
            return false;
        if (v.GolaSaldatura > 0)
            SaldaturaControventiUnioneLegno(d, p, gruppi, v);
    }
    u = v;
    return true;
}

prg::TUnioneLegno ProgettaUnioneLegno(prg::TDatiUnioneLegno& u, const TRegoleDisposizioneLegno& regole)
{
    const auto m = prg::DistanzeMinimeLegno(u.Connettore, u.d, u.Alfa1);
    const double d0 = u.ForoPiastra > 0 ? u.ForoPiastra : u.d + 1;
    const double H = u.h1;
    // A column's shear at its foot acts either way: both edges loaded.
    // A force that reverses (BordiCaricati, EstremiCaricati) loads both
    // edges, both ends.
    const bool bordiUguali =
        regole.BordiUguali || KindPiedeColonnaLegno(static_cast<TEnumUnioni>(u.TipoUnione)) || u.BordiCaricati;
    const double a1 = Su(m.a1), a3t = regole.EstremoCaricato ? Su(m.a3t) : 0,
                 a3c = regole.EstremoScarico ? Su(u.EstremiCaricati ? std::max(m.a3t, m.a3c) : m.a3c) : 0,
                 a4t = Su(m.a4t),
                 a4c = bordiUguali ? std::max(a4t, Su(m.a4c)) : Su(m.a4c), a2min = Su(m.a2);
    prg::TUnioneLegno r;
    prg::TDatiUnioneLegno ultimo = u;
    bool provato = false;
    for (int totale = 2; totale <= 6 * 20; ++totale)
        for (int righe = std::min(totale, 20); righe >= 1; --righe) {
            if (totale % righe != 0 || totale / righe > 6)
                continue;
            prg::TDatiUnioneLegno v = u;
            v.Righe = righe;
            v.PerRiga = totale / righe;
            v.E1Piastra = v.E2Piastra = Su(1.5 * d0);
            v.Distanze = {};
            v.Distanze.a1 = v.PerRiga > 1 ? a1 : 0;
            v.Distanze.a3t = a3t;
            v.Distanze.a3c = a3c;
            if (righe == 1) {
                // One row at mid-depth.
                v.Distanze.a4t = std::max(a4t, std::floor(H / 2));
                if (H - v.Distanze.a4t < a4c)
                    continue;
            } else {
                // The rows spread from the top edge's least distance to the
                // bottom edge's: the deepest row as far from the loaded
                // edge as the beam allows, against splitting.
                const double a2 = std::floor((H - a4t - a4c) / (righe - 1));
                if (a2 < a2min)
                    continue;
                v.Distanze.a2 = a2;
                v.Distanze.a4t = a4t;
            }
            const double he = v.Distanze.a4t + (righe - 1) * v.Distanze.a2;
            v.Distanze.a4c = H - he;
            v.he1 = he;
            const auto e = prg::VerificaUnioneLegno(v);
            ultimo = v;
            r = e;
            provato = true;
            if (e.Verificato()) {
                u = v;
                return e;
            }
        }
    if (!provato) {
        // Not even one row fits the member's depth: refused by the edge
        // distance that does not fit.
        u.PerRiga = 2, u.Righe = 1;
        u.E1Piastra = u.E2Piastra = Su(1.5 * d0);
        u.Distanze = {a1, 0, a3t, a3c, a4t, std::max(0.0, H - a4t)};
        u.he1 = std::min(a4t, H / 2);
        r = prg::VerificaUnioneLegno(u);
        return r;
    }
    u = ultimo;
    // Every layout fails: said, with the most fasteners tried.
    if (r.Progettato)
        r.Messaggio = "nessuna disposizione dei connettori verifica l'unione (provate fino a " +
                      std::to_string(u.Righe) + (u.Righe == 1 ? " fila di " : " file di ") +
                      std::to_string(u.PerRiga) + ")";
    return r;
}

bool DatiSupportoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const prg::TDatiUnioneLegno& trave,
                             prg::TDatiUnioneLegno& s, std::string& mancante, bool* irrealizzabile)
{
    mancante = prg::TestoSupportoNonProgettato;
    if (irrealizzabile)
        *irrealizzabile = false;
    const auto impossibile = [&](const std::string& perche) {
        mancante = perche;
        if (irrealizzabile)
            *irrealizzabile = true;
        return false;
    };
    const int k = trave.TipoUnione;
    // The socket on a timber face is fixed as the angles are: its back
    // plate's two wings on the face beside its walls, each bolted through
    // the support.
    const bool bicchiere = BicchiereSuLegno(k);
    const bool squadrette = k == UNI_UdfLE_02 || k == UNI_UdfLE_03 || bicchiere;
    if (k == UNI_UdfLE_25 || k == UNI_UdfLE_26) {
        mancante = "Lato del supporto non progettato: le verifiche locali della colonna in acciaio " +
                   std::to_string(p.Supporto) + " sotto la piastra saldata sono da eseguire a parte";
        return false;
    }
    if (k == UNI_UdfLE_16) {
        mancante = p.Muro > 0 ? "Lato del supporto non progettato: il fissaggio della piastra al muro in calcestruzzo " +
                                    std::to_string(p.Muro) + " (ancoranti) e le verifiche locali del muro sono da "
                                    "eseguire a parte"
                              : "Lato del supporto non progettato: il fissaggio della piastra alla colonna in "
                                "calcestruzzo " + std::to_string(p.Supporto) + " (ancoranti) e le verifiche locali "
                                "della colonna sono da eseguire a parte";
        return false;
    }
    if (k == UNI_UdfLE_24) {
        mancante = "Lato del supporto non progettato: il fissaggio della piastra alla trave in calcestruzzo " +
                   std::to_string(p.Supporto) + " (ancoranti) e le verifiche locali della trave sono da eseguire "
                   "a parte";
        return false;
    }
    if (k == UNI_UdfLE_19 && p.Muro > 0) {
        mancante = "Lato del supporto non progettato: il fissaggio del bicchiere al muro in calcestruzzo " +
                   std::to_string(p.Muro) + " (ancoranti) e le verifiche locali del muro sono da eseguire a parte";
        return false;
    }
    if (Bicchiere(static_cast<TEnumUnioni>(k)) && k != UNI_UdfLE_15 && k != UNI_UdfLE_21 && !bicchiere) {
        const bool colonna = k == UNI_UdfLE_19 || k == UNI_UdfLE_22;
        const bool cls = k == UNI_UdfLE_19 || k == UNI_UdfLE_20;
        mancante = std::string("Lato del supporto non progettato: il fissaggio del bicchiere ") +
                   (colonna ? "alla colonna in " : "alla trave in ") + (cls ? "calcestruzzo " : "legno ") +
                   std::to_string(p.Supporto) + (cls ? " (ancoranti)" : "") + " e le verifiche locali " +
                   (colonna ? "della colonna" : "della trave") + " sono da eseguire a parte";
        return false;
    }
    if (k == UNI_UdfLE_17 || k == UNI_UdfLE_18 || k == UNI_UdfLE_21) {
        const bool colonna = p.Supporto >= 1 && p.Supporto <= d.NumAste && !d.Asta(p.Supporto).ElemTrave;
        mancante = std::string("Lato del supporto non progettato: il fissaggio ") +
                   (k == UNI_UdfLE_17   ? "della piastra"
                    : k == UNI_UdfLE_18 ? "delle squadrette"
                                        : "del bicchiere") +
                   (colonna ? " alla colonna in legno " : " alla trave in legno ") + std::to_string(p.Supporto) +
                   " sotto la colonna e le verifiche locali " + (colonna ? "di quella" : "della trave") +
                   " sono da eseguire a parte";
        return false;
    }
    if (k == UNI_UdfLE_08 || k == UNI_UdfLE_15) {
        mancante = std::string("Lato del supporto non progettato: la piastra di base") +
                   (k == UNI_UdfLE_15 ? " del bicchiere" : "") + ", il suo fissaggio " +
                   (p.Supporto > 0 ? "alla colonna in calcestruzzo " + std::to_string(p.Supporto)
                                   : std::string("al plinto")) +
                   " (ancoranti) e le verifiche locali del calcestruzzo sono da eseguire a parte";
        return false;
    }
    if (k == UNI_UdfLE_13) {
        // The plate runs on into the other beam of the splice, whose own
        // place lays out its side.
        mancante = "Lato della trave " + std::to_string(p.Supporto) +
                   " non progettato qui: la piastra prosegue nella trave " + std::to_string(p.Supporto) +
                   ", i cui connettori si progettano con la stessa unione nella riga di quella trave";
        return false;
    }
    const bool passante = k == UNI_UdfLE_14;
    if ((k != UNI_UdfLE_01 && !passante && !squadrette) ||
        p.SuColonna != (k != UNI_UdfLE_03 && k != UNI_UdfLE_23) || p.Supporto < 1 ||
        p.Supporto > d.NumAste || p.Asta < 1 || p.Asta > d.NumAste)
        return false;
    const auto& c = d.Asta(p.Supporto);
    const std::string nome = (p.SuColonna ? "la colonna " : "la trave portante ") + std::to_string(p.Supporto);
    if (c.Tip <= 0 || c.Tip >= static_cast<int32_t>(d.Tipi.size()) || d.Tipo(c.Tip).Mater != 3) {
        mancante = "Lato del supporto non progettato: " + nome + " non è in legno; " +
                   (bicchiere    ? "i connettori delle ali del bicchiere"
                    : squadrette ? "i connettori delle squadrette"
                                 : "la piastra, il suo collegamento") +
                   " e le verifiche locali " + (p.SuColonna ? "della colonna" : "della trave") +
                   " sono da eseguire a parte";
        return false;
    }
    const auto& t = d.Tipo(c.Tip);
    checkdata::TMaterialeLegnoVerifica legno;
    bool definito = t.B > 0 && t.H > 0 && d.InputMovra && t.NumMat >= 1 && t.NumMat <= vantor2::NumMaterialiPerTipo;
    if (definito)
        try {
            const auto& em = d.InputMovra->EditorMateriali;
            checkdata::DefinisciLegnoUnione(em.Generico(vantor2::TTipoMateriale::Legno, t.NumMat),
                                            em.ClassificazioneLegno(t.NumMat), t.NumMat, legno);
        } catch (const std::exception&) {
            definito = false;
        }
    if (!definito) {
        mancante = "Lato del supporto non progettato: sezione o materiale " +
                   std::string(p.SuColonna ? "della colonna " : "della trave portante ") +
                   std::to_string(p.Supporto) + " non definiti";
        return false;
    }
    prg::TDatiUnioneLegno v = trave;
    v.LatoSupporto = true;
    LegnoMembro1(v, legno);
    v.fc90k1 = legno.Profilo.fc90k;
    v.Distanze = {};
    v.Distanze2 = {};
    v.he1 = 0;
    // The moment of the lever is the beam's group's.
    v.DistanzaForza = -1;
    const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
    const double rad = 3.14159265358979323846 / 180;
    // The force lies in the beam's vertical plane at Alfa1 to its grain,
    // the beam at its rise to the horizontal: its shares upright and
    // level, each at the worse of the two senses of the other.
    const double alzo = std::abs(trv.Alzo) * rad, a = trave.Alfa1 * rad;
    // (A share that is a rounding's trace of an angle at 0 or 90 degrees
    // is none: a force along the bolts of 1e-13 N would call for washers.)
    const auto netta = [](double q) { return q < 1e-12 ? 0.0 : q; };
    const double verticale =
        netta(std::abs(std::sin(a) * std::cos(alzo)) + std::abs(std::cos(a) * std::sin(alzo)));
    const double orizzontale =
        netta(std::abs(std::cos(a) * std::cos(alzo)) + std::abs(std::sin(a) * std::sin(alzo)));
    if (p.SuColonna) {
        // The column's section as the beam meets it: the face's width across
        // the beam and the depth along it.
        const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
        const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
        const double faccia = 10.0 * (dritta ? t.B : t.H), profondita = 10.0 * (dritta ? t.H : t.B);
        if (k == UNI_UdfLE_01 || passante) {
            // The plate in a slot of the face, dowels through the column;
            // the column's grain upright: the larger angle to it of the two
            // senses (the weaker embedment, the larger share across it).
            v.t1 = (faccia - v.SpessorePiastra - 2) / 2;
            v.h1 = profondita;
            const auto piega = [](double gradi) {
                return std::acos(std::min(1.0, std::abs(std::cos(gradi * 3.14159265358979323846 / 180)))) * 180 /
                       3.14159265358979323846;
            };
            const double z = std::abs(trv.Alzo);
            v.Alfa1 = std::max(piega(90 - z - trave.Alfa1), piega(90 - z + trave.Alfa1));
            v.QuotaF = 1, v.QuotaFassiale = 0;
            if (passante) {
                // The plate runs on into the other beam: the column's
                // dowels take both beams' forces together, their sizes
                // added and at the larger angle to the column's grain of
                // either (the sum of two forces bearing down lies between
                // them); the other beam's share kept in proportion to this
                // one's.
                TPosizioneUnioneLegno q = p;
                q.Asta = p.Opposta;
                q.Opposta = p.Asta;
                prg::TDatiUnioneLegno altra;
                std::string e;
                if (p.Opposta < 1 || p.Opposta > d.NumAste ||
                    !DatiUnioneLegno(d, q, UNI_UdfLE_14, trave.kmod, trave.GammaM, altra, e)) {
                    mancante = "Lato del supporto non progettato: la trave " + std::to_string(p.Opposta) +
                               " dall'altra parte della colonna non è definita" + (e.empty() ? "" : " (" + e + ")");
                    return false;
                }
                const double z2 = std::abs(d.CopiaDatiAsta(p.Nodo, p.Opposta, true).Alzo);
                v.Alfa1 = std::max({v.Alfa1, piega(90 - z2 - altra.Alfa1), piega(90 - z2 + altra.Alfa1)});
                if (!(trave.F > 0) && altra.F > 0) {
                    mancante = "Lato del supporto non progettato: la trave " + std::to_string(p.Asta) +
                               " non porta forze; il lato della colonna è progettato con la trave " +
                               std::to_string(p.Opposta);
                    return false;
                }
                v.QuotaF = trave.F > 0 ? 1 + altra.F / trave.F : 1;
            }
            if (!(v.t1 > v.d))
                return impossibile(nome + " è troppo stretta per la piastra inserita (faccia " +
                                   prg::Mm(faccia) + " mm)");
        } else {
            // Each angle's leg on the face beside the beam, its bolts
            // through the column's depth: the upright share across them,
            // along the column's grain, the level one along them. The
            // socket's wings start past its walls, each as thick as the
            // socket's plate.
            const double ala = (faccia - 10.0 * d.Tipo(d.Asta(p.Asta).Tip).B) / 2 -
                               (bicchiere ? trave.SpessorePiastra : 0.0);
            v.t1 = profondita;
            v.h1 = std::max(0.0, ala);
            v.Alfa1 = 0;
            v.QuotaF = verticale / 2, v.QuotaFassiale = orizzontale / 2;
            if (!(ala > 0))
                return impossibile("la faccia della colonna " + std::to_string(p.Supporto) + " (" +
                                   prg::Mm(faccia) +
                                   (bicchiere ? " mm) non lascia posto alle ali del bicchiere accanto alle sue pareti"
                                              : " mm) non lascia posto alle ali delle squadrette accanto alla trave"));
        }
    } else {
        // Each angle's leg on the main beam's face beside this one, its
        // bolts through the main beam's width over its depth: across its
        // grain the upright share with the level one's part along the main
        // beam, along the bolts the level one's part square to its face.
        const auto u = Direzione(d, d.Asta(p.Asta)), w = Direzione(d, c);
        const double piano = std::hypot(u[0], u[1]) * std::hypot(w[0], w[1]);
        const double coseno = piano > 0 ? std::abs(u[0] * w[0] + u[1] * w[1]) / piano : 0;
        const double lungo = netta(orizzontale * coseno),
                     normale = netta(orizzontale * std::sqrt(std::max(0.0, 1 - coseno * coseno)));
        v.t1 = 10.0 * t.B;
        v.h1 = 10.0 * t.H;
        v.Alfa1 = std::atan2(verticale, lungo) / rad;
        v.QuotaF = std::hypot(verticale, lungo) / 2, v.QuotaFassiale = normale / 2;
    }
    // The support's edges across the beam's axial force, of either sign,
    // are both loaded (as its layout keeps them on a column); the beam's
    // shear that turns its sense loads a column's top end (along its
    // grain) and a main beam's upper edge in turn.
    v.BordiCaricati = p.SuColonna || trave.BordiCaricati;
    v.EstremiCaricati = p.SuColonna && trave.BordiCaricati;
    v.Gruppi = 1;
    if (squadrette) {
        v.Connettore = prg::TConnettoreLegno::Bullone;
        v.Piastra = prg::TPiastraLegno::Esterna;
        v.Gruppi = 2;
    }
    v.F = v.QuotaF * trave.F;
    v.Fassiale = v.QuotaFassiale * trave.F;
    s = v;
    mancante.clear();
    return true;
}

namespace {

// The concrete face a plate anchored to it stands on, about the beam's
// axis at the node: on a column (`colonna`) its face across the beam and
// its depth along it, above and below the axis the column's length either
// way, the lesser (its head at the node: the concrete ends at the plate's
// top); on a main beam running on through the node its length either way
// (the one member's, on both sides), its depth the face's height, its width
// the depth behind it.
void FacciaCalcestruzzoLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, bool colonna,
                             prg::TDatiPiastraBaseLegno& v)
{
    const auto lunghezza = [&](const TUdf_Dati_Asta& x) {
        const auto& i = d.Nodo(x.Noi);
        const auto& j = d.Nodo(x.Nof);
        return 10.0 * std::hypot(j.x - i.x, j.Y - i.Y, j.z - i.z);
    };
    const auto& c = d.Asta(p.Supporto);
    const auto& ts = d.Tipo(c.Tip);
    if (colonna) {
        const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
        const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
        const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
        v.Bs = 10.0 * (dritta ? ts.B : ts.H);
        v.hSupporto = 10.0 * (dritta ? ts.H : ts.B);
        const double sotto = lunghezza(c);
        double sopra = -1;
        for (int32_t i = 1; i <= d.NumAste; ++i) {
            const auto& x = d.Asta(i);
            if (i != p.Supporto && AstaAlNodo(x, p.Nodo) && !x.ElemTrave && Calcestruzzo(d, x) &&
                d.Nodo(x.Noi == p.Nodo ? x.Nof : x.Noi).z > d.Nodo(p.Nodo).z)
                sopra = lunghezza(x);
        }
        v.FiloSuperiore = sopra < 0;
        v.Ls = 2 * (sopra < 0 ? sotto : std::min(sotto, sopra));
    } else {
        v.Bs = 2 * lunghezza(c);
        v.Ls = 10.0 * ts.H;
        v.hSupporto = 10.0 * ts.B;
    }
}

// The end's forces on a face: its thrust, its pull off the face and its
// shear in the face's plane (the solver's axial force positive in
// tension; daN to N).
void ForzeSullaFacciaLegno(const TUdf_Dati_Asta& a, int32_t nodo, prg::TDatiPiastraBaseLegno& v)
{
    const auto& s = a.Noi == nodo ? a.NiSoll : a.NfSoll;
    const double nMax = std::max(s.p.N, s.n.N), nMin = std::min(s.p.N, s.n.N);
    v.Nc = 10.0 * std::max(0.0, -nMin);
    v.Nt = 10.0 * std::max(0.0, nMax);
    v.V = 10.0 * std::max(std::hypot(s.p.T12, s.p.T13), std::hypot(s.n.T12, s.n.T13));
}

// The beam's side of its plate on a concrete face (`portante` the member
// or wall it is anchored to): its joint, its section, its end's forces,
// the joint's force and the thickness of its plate.
prg::TDatiPiastraBaseLegno PiastraSullaFacciaLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                                   const prg::TDatiUnioneLegno& trave, int portante)
{
    const auto& a = d.Asta(p.Asta);
    const auto& t = d.Tipo(a.Tip);
    prg::TDatiPiastraBaseLegno v;
    v.TipoUnione = trave.TipoUnione;
    v.Identificativo = trave.Identificativo;
    v.Faccia = true;
    v.Portante = portante;
    v.b = 10.0 * t.B;
    v.h = 10.0 * t.H;
    ForzeSullaFacciaLegno(a, p.Nodo, v);
    v.FColonna = trave.F;
    v.tAnima = trave.SpessorePiastra;
    return v;
}

// A concrete wall's face about the beam's axis at the node, where a plate
// anchored to it stands (the beam's plate of UNI_UdfLE_16, the socket's
// back plate of _19, the shoe's of _09): a beam along the wall meets its
// end, as wide as the wall is thick, the wall's length behind it; one
// across it meets its side, the wall's thickness behind it, the face
// running along the wall either way from the node as far as the wall and
// one on its line beyond the node (none: the wall ends there, no face for
// the plate). Above the node the wall of the storey over it on the same
// lines, else the concrete ends at the plate's top; below it the wall's
// height. False with the Italian reason (`cosa` the plate's fixing, as the
// text names it) where the wall or its concrete is not known. `lungo`
// (when given): whether the beam runs along the wall (meets its end).
bool FacciaMuroLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const std::string& cosa,
                     prg::TDatiPiastraBaseLegno& v, std::string& errore, bool* lungo = nullptr)
{
    const std::string nome = "muro in calcestruzzo " + std::to_string(p.Muro);
    if (p.Muro < 1 || p.Asta < 1 || p.Asta > d.NumAste || !d.InputMovra) {
        errore = "Lato del supporto non progettato: il fissaggio " + cosa + " al " + nome +
                 " (ancoranti) e le verifiche locali sono da eseguire a parte";
        return false;
    }
    const auto& nodo = d.Nodo(p.Nodo);
    const auto& muri = d.InputMovra->Muri;
    const auto& em = d.InputMovra->EditorMateriali;
    const auto m = muri.getMuro(p.Muro, nodo.Piano);
    if (m.TipoMateriale != 0 || !(m.Spessore > 0 && m.Altezza > 0) || m.NumMateriale < 1 ||
        m.NumMateriale > vantor2::NumMaterialiPerTipo || !(em.Cls(m.NumMateriale).fck > 0)) {
        errore = "Lato del supporto non progettato: spessore, altezza o calcestruzzo del " + nome + " non definiti";
        return false;
    }
    const auto& a = d.Asta(p.Asta);
    v.Muro = true;
    v.Portante = p.Muro;
    // The wall's plan from the node's end: its direction and length (mm).
    const bool inizio = m.Filo1 == nodo.Num_Filo;
    const double wx = inizio ? m.X2 - m.X1 : m.X1 - m.X2, wy = inizio ? m.Y2 - m.Y1 : m.Y1 - m.Y2;
    const double lunghezza = 10.0 * std::hypot(wx, wy);
    const auto u = Direzione(d, a);
    const double piano = std::hypot(u[0], u[1]) * std::hypot(wx, wy);
    const double coseno = piano > 0 ? std::abs(u[0] * wx + u[1] * wy) / piano : 0;
    if (lungo)
        *lungo = coseno >= std::cos(45 * 3.14159265358979323846 / 180);
    if (coseno >= std::cos(45 * 3.14159265358979323846 / 180)) {
        v.Bs = 10.0 * m.Spessore;
        v.hSupporto = lunghezza;
    } else {
        // The wall on its line beyond the node, if any.
        double oltre = 0;
        for (int w = 1; w <= muri.numElementi(nodo.Piano); ++w) {
            const auto o = muri.getMuro(w, nodo.Piano);
            if (w == p.Muro || o.TipoMateriale != 0 || (o.Filo1 != nodo.Num_Filo && o.Filo2 != nodo.Num_Filo))
                continue;
            const bool da = o.Filo1 == nodo.Num_Filo;
            const double ox = da ? o.X2 - o.X1 : o.X1 - o.X2, oy = da ? o.Y2 - o.Y1 : o.Y1 - o.Y2;
            const double l = std::hypot(ox, oy) * std::hypot(wx, wy);
            if (l > 0 && (ox * wx + oy * wy) / l < -std::cos(3.14159265358979323846 / 180))
                oltre = std::max(oltre, 10.0 * std::hypot(ox, oy));
        }
        v.Bs = 2 * std::min(lunghezza, oltre);
        v.hSupporto = 10.0 * m.Spessore;
    }
    // Above the node: the wall of the storey over it on the same lines.
    const int sopra =
        nodo.Piano + 1 <= muri.numPiani() ? muri.getNumMuroFF(m.Filo1, m.Filo2, nodo.Piano + 1) : 0;
    const double alto = sopra > 0 ? 10.0 * muri.getMuro(sopra, nodo.Piano + 1).Altezza : -1;
    const double basso = 10.0 * m.Altezza;
    v.FiloSuperiore = alto < 0;
    v.Ls = 2 * (alto < 0 ? basso : std::min(basso, alto));
    // The table keeps daN/cm².
    v.fck = FckUnione(*d.InputMovra, m.NumMateriale) / 10.0;
    return true;
}

// The plate of UNI_UdfLE_16 and the socket's back plate of _19 on a
// concrete wall's face (DatiPiastraBaseLegno, FacciaMuroLegno).
bool DatiPiastraMuroLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const prg::TDatiUnioneLegno& trave,
                          prg::TDatiPiastraBaseLegno& f, std::string& errore)
{
    const bool bicchiere = trave.TipoUnione == UNI_UdfLE_19;
    const std::string cosa = bicchiere ? "del bicchiere" : "della piastra";
    if (p.Asta < 1 || p.Asta > d.NumAste) {
        errore = "Lato del supporto non progettato: il fissaggio " + cosa + " al muro in calcestruzzo " +
                 std::to_string(p.Muro) + " (ancoranti) e le verifiche locali sono da eseguire a parte";
        return false;
    }
    auto v = PiastraSullaFacciaLegno(d, p, trave, p.Muro);
    v.Bicchiere = bicchiere;
    if (!FacciaMuroLegno(d, p, cosa, v, errore))
        return false;
    f = v;
    return true;
}

// The plate of UNI_UdfLE_16 on a concrete column's face, of _24 on a
// concrete main beam's, the sockets' back plates of _19 and _20 likewise
// (DatiPiastraBaseLegno).
bool DatiPiastraAttaccoLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const prg::TDatiUnioneLegno& trave,
                             prg::TDatiPiastraBaseLegno& f, std::string& errore)
{
    const int k = trave.TipoUnione;
    const bool colonna = k == UNI_UdfLE_16 || k == UNI_UdfLE_19;
    if (colonna && p.Muro > 0)
        return DatiPiastraMuroLegno(d, p, trave, f, errore);
    if (p.Asta < 1 || p.Asta > d.NumAste || !d.InputMovra || p.Supporto < 1 || p.Supporto > d.NumAste ||
        p.SuColonna != colonna) {
        errore = std::string("Lato del supporto non progettato: il fissaggio della piastra alla ") +
                 (colonna ? "colonna o al muro" : "trave") +
                 " in calcestruzzo (ancoranti) e le verifiche locali sono da eseguire a parte";
        return false;
    }
    const auto& c = d.Asta(p.Supporto);
    const auto& ts = d.Tipo(c.Tip);
    const auto& em = d.InputMovra->EditorMateriali;
    if (!Calcestruzzo(d, c) || !(ts.B > 0 && ts.H > 0) || ts.NumMat < 1 || ts.NumMat > vantor2::NumMaterialiPerTipo ||
        !(em.Cls(ts.NumMat).fck > 0)) {
        errore = std::string("Lato del supporto non progettato: sezione o calcestruzzo ") +
                 (colonna ? "della colonna " : "della trave portante ") + std::to_string(p.Supporto) +
                 " non definiti";
        return false;
    }
    auto v = PiastraSullaFacciaLegno(d, p, trave, p.Supporto);
    v.SuTrave = !colonna;
    v.Bicchiere = k == UNI_UdfLE_19 || k == UNI_UdfLE_20;
    FacciaCalcestruzzoLegno(d, p, colonna, v);
    // The table keeps daN/cm².
    v.fck = FckUnione(*d.InputMovra, ts.NumMat) / 10.0;
    f = v;
    return true;
}

} // namespace

bool DatiPiastraBaseLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const prg::TDatiUnioneLegno& colonna,
                          prg::TDatiPiastraBaseLegno& f, std::string& errore)
{
    const int k = colonna.TipoUnione;
    if (k == UNI_UdfLE_16 || k == UNI_UdfLE_24 || k == UNI_UdfLE_19 || k == UNI_UdfLE_20)
        return DatiPiastraAttaccoLegno(d, p, colonna, f, errore);
    if (k != UNI_UdfLE_08 && k != UNI_UdfLE_15) {
        errore = "Piastra di base non prevista per questa unione";
        return false;
    }
    if (p.Asta < 1 || p.Asta > d.NumAste || !d.InputMovra) {
        errore = TestoSenzaSpazioPiastra;
        return false;
    }
    const auto& a = d.Asta(p.Asta);
    const auto& t = d.Tipo(a.Tip);
    prg::TDatiPiastraBaseLegno v;
    v.TipoUnione = k;
    v.Identificativo = colonna.Identificativo;
    v.Bicchiere = k == UNI_UdfLE_15;
    v.b = 10.0 * std::min(t.B, t.H);
    v.h = 10.0 * std::max(t.B, t.H);
    const auto& em = d.InputMovra->EditorMateriali;
    int32_t cls = 0;
    if (p.Supporto >= 1 && p.Supporto <= d.NumAste) {
        // The concrete column below: its smaller side both ways, as deep
        // as it is long (up to 700 mm).
        const auto& c = d.Asta(p.Supporto);
        const auto& ts = d.Tipo(c.Tip);
        if (!Calcestruzzo(d, c) || !(ts.B > 0 && ts.H > 0)) {
            errore = TestoSenzaSpazioPiastra;
            return false;
        }
        cls = ts.NumMat;
        v.Bs = v.Ls = 10.0 * std::min(ts.B, ts.H);
        v.hSupporto = std::min(700.0, 10.0 * std::abs(d.Nodo(c.Noi).z - d.Nodo(c.Nof).z));
        v.ColonnaSotto = p.Supporto;
    } else {
        cls = ClsPlinto(d, p.Plinto);
        if (cls == 0) {
            errore = TestoSenzaSpazioPiastra;
            return false;
        }
        const auto& pl = d.TipiPlinti[static_cast<std::size_t>(p.Plinto)];
        v.Bs = v.Ls = 10.0 * std::min(pl.Bx, pl.By);
        v.hSupporto = std::min(700.0, 10.0 * pl.H);
    }
    if (cls < 1 || cls > vantor2::NumMaterialiPerTipo || !(em.Cls(cls).fck > 0) || !(v.hSupporto > 0)) {
        errore = TestoSenzaSpazioPiastra;
        return false;
    }
    // The table keeps daN/cm².
    v.fck = FckUnione(*d.InputMovra, cls) / 10.0;
    // The solver's axial force is positive in tension.
    const auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
    const double nMax = std::max(s.p.N, s.n.N), nMin = std::min(s.p.N, s.n.N);
    v.Nc = 10.0 * std::max(0.0, -nMin);
    v.Nt = 10.0 * std::max(0.0, nMax);
    v.V = 10.0 * std::max(std::hypot(s.p.T12, s.p.T13), std::hypot(s.n.T12, s.n.T13));
    v.FColonna = colonna.F;
    v.tAnima = colonna.SpessorePiastra;
    f = v;
    return true;
}

void AllineaSupportoUnioneLegno(const prg::TDatiUnioneLegno& trave, prg::TDatiUnioneLegno& s)
{
    if (s.Piastra == prg::TPiastraLegno::Interna)
        s.t1 += (s.SpessorePiastra - trave.SpessorePiastra) / 2;
    // A thicker socket's walls leave its wings less of the column's face.
    if (trave.TipoUnione == UNI_UdfLE_22 && s.Gruppi > 1)
        s.h1 = std::max(0.0, s.h1 + s.SpessorePiastra - trave.SpessorePiastra);
    // The angles' legs are bolted whatever the beam's side takes.
    if (s.Gruppi == 1)
        s.Connettore = trave.Connettore;
    s.d = trave.d;
    s.fuk = trave.fuk;
    s.Fax = trave.Fax;
    s.SpessorePiastra = trave.SpessorePiastra;
    s.fyPiastra = trave.fyPiastra;
    s.fuPiastra = trave.fuPiastra;
    s.ForoPiastra = trave.ForoPiastra;
    s.kmod = trave.kmod;
    s.ClasseServizio = trave.ClasseServizio;
    s.GammaM = trave.GammaM;
    s.F = s.QuotaF * trave.F;
    s.Fassiale = s.QuotaFassiale * trave.F;
    s.TipoUnione = trave.TipoUnione;
    s.Identificativo = trave.Identificativo;
}

void AllineaControventoUnioneLegno(const prg::TDatiUnioneLegno& trave, prg::TDatiUnioneLegno& c)
{
    c.t1 += (c.SpessorePiastra - trave.SpessorePiastra) / 2;
    c.Connettore = trave.Connettore;
    c.d = trave.d;
    c.fuk = trave.fuk;
    c.Fax = trave.Fax;
    c.SpessorePiastra = trave.SpessorePiastra;
    c.fyPiastra = trave.fyPiastra;
    c.fuPiastra = trave.fuPiastra;
    c.ForoPiastra = trave.ForoPiastra;
    c.kmod = trave.kmod;
    c.ClasseServizio = trave.ClasseServizio;
    c.GammaM = trave.GammaM;
    c.TipoUnione = trave.TipoUnione;
}

prg::TUnioneLegno ProgettaSupportoUnioneLegno(prg::TDatiUnioneLegno& s)
{
    // A column runs on below the force, its top the unloaded end; a main
    // beam runs on both ways. On the main beam the force bears down, its
    // lower edge the loaded one.
    const bool colonna = s.TipoUnione != UNI_UdfLE_03 && s.TipoUnione != UNI_UdfLE_23;
    auto r = ProgettaUnioneLegno(s, {false, colonna, colonna});
    // No layout in the legs' room beside the beam: the room said with the
    // distance that does not fit.
    if (!r.Progettato && colonna && s.Gruppi > 1)
        r.Messaggio = std::string(BicchiereSuLegno(s.TipoUnione) ? "posto per ciascuna ala del bicchiere accanto "
                                                                   "alle sue pareti "
                                                                 : "posto per ciascuna ala delle squadrette accanto "
                                                                   "alla trave ") +
                      prg::Mm(s.h1) + " mm: " + r.Messaggio;
    return r;
}

} // namespace udf

namespace udf {

namespace {

// A section type's timber as the member checks define it: false with the
// reason when it is not timber or cannot be defined.
bool LegnoDelTipo(const TUdf_Dati& d, int32_t tipo, const std::string& nome, checkdata::TMaterialeLegnoVerifica& legno,
                  std::string& errore)
{
    if (tipo <= 0 || tipo >= static_cast<int32_t>(d.Tipi.size()) || d.Tipo(tipo).Mater != 3) {
        errore = nome + " non è in legno";
        return false;
    }
    const auto& t = d.Tipo(tipo);
    if (!(t.B > 0 && t.H > 0)) {
        errore = "Sezione non definita per " + nome;
        return false;
    }
    if (!d.InputMovra || t.NumMat < 1 || t.NumMat > vantor2::NumMaterialiPerTipo) {
        errore = "Materiale non definito per " + nome;
        return false;
    }
    try {
        const auto& em = d.InputMovra->EditorMateriali;
        checkdata::DefinisciLegnoUnione(em.Generico(vantor2::TTipoMateriale::Legno, t.NumMat),
                                        em.ClassificazioneLegno(t.NumMat), t.NumMat, legno);
    } catch (const std::exception& e) {
        errore = e.what();
        return false;
    }
    return true;
}

double LunghezzaAsta(const TUdf_Dati& d, const TUdf_Dati_Asta& a)
{
    const auto& i = d.Nodo(a.Noi);
    const auto& f = d.Nodo(a.Nof);
    return 10.0 * std::hypot(f.x - i.x, f.Y - i.Y, f.z - i.z);
}

using TPunto2 = std::array<double, 2>;

// The part of a convex polygon where ax x + ay y <= b.
std::vector<TPunto2> Taglia(const std::vector<TPunto2>& poli, double ax, double ay, double b)
{
    std::vector<TPunto2> r;
    const std::size_t n = poli.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& P = poli[i];
        const auto& Q = poli[(i + 1) % n];
        const double fp = ax * P[0] + ay * P[1] - b, fq = ax * Q[0] + ay * Q[1] - b;
        if (fp <= 0)
            r.push_back(P);
        if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
            const double t = fp / (fp - fq);
            r.push_back({P[0] + t * (Q[0] - P[0]), P[1] + t * (Q[1] - P[1])});
        }
    }
    return r;
}

// The farthest point along the unit axis (bx, by) from the node of a
// convex polygon's part within m of that axis, ahead of the node; -1 when
// none of it lies there.
double PiuLontano(std::vector<TPunto2> poli, double bx, double by, double m)
{
    poli = Taglia(poli, -by, bx, m);
    poli = Taglia(poli, by, -bx, m);
    poli = Taglia(poli, -bx, -by, 0);
    double r = -1;
    for (const auto& q : poli)
        r = std::max(r, q[0] * bx + q[1] * by);
    return r;
}

// A member's strip from the node along the unit axis (ux, uy), w wide,
// l long.
std::vector<TPunto2> Striscia(double ux, double uy, double w, double l)
{
    const double nx = -uy * w / 2, ny = ux * w / 2;
    return {{-nx, -ny}, {l * ux - nx, l * uy - ny}, {l * ux + nx, l * uy + ny}, {nx, ny}};
}

// A member's unit direction from node n towards its other end.
std::array<double, 3> DirezioneDalNodo(const TUdf_Dati& d, const TUdf_Dati_Asta& a, int32_t n)
{
    auto v = Direzione(d, a);
    if (a.Nof == n)
        for (double& c : v)
            c = -c;
    return v;
}

} // namespace

bool DatiControventoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, int32_t asta,
                                const prg::TDatiUnioneLegno& trave, prg::TDatiUnioneLegno& u, std::string& errore)
{
    if (asta < 1 || asta > d.NumAste || !AstaAlNodo(d.Asta(asta), p.Nodo) || !d.Asta(asta).ElemTrave ||
        (d.Asta(asta).TipoElemMetallico != 2 && d.Asta(asta).TipoElemMetallico != 3)) {
        errore = "L'asta " + std::to_string(asta) + " non è un controvento che arriva nel nodo";
        return false;
    }
    // Only the plate through the timber column, on the concrete one's
    // face or welded to the steel one's goes on into a brace's slot; a
    // lattice member's node is the girder's own.
    // At a column's foot only the plate slotted into the column goes on
    // into a brace rising from the node.
    const bool piede = k == UNI_UdfLE_17 && p.Base;
    if ((!PiastraPortaControvento(k) && !piede) || d.Asta(asta).TipoElemMetallico == 3 ||
        trave.Piastra != prg::TPiastraLegno::Interna) {
        errore = TestoControventoAlNodo(d, k, asta);
        return false;
    }
    const auto& a = d.Asta(asta);
    // The plate stands in the beam's vertical plane (a column's along its
    // larger side): a brace out of it (beyond 2 degrees) cannot take the
    // plate into its slot.
    if (p.Asta >= 1 && p.Asta <= d.NumAste) {
        const auto u = piede ? PianoPiastraColonna(d, p.Nodo, p.Asta) : Direzione(d, d.Asta(p.Asta));
        const auto w = Direzione(d, a);
        const double piano = std::hypot(u[0], u[1]);
        if (!(piano > 0) || std::abs(u[0] * w[1] - u[1] * w[0]) / piano > std::sin(2 * 3.14159265358979323846 / 180)) {
            errore = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: il controvento " +
                     std::to_string(asta) + " non sta nel piano della piastra della " +
                     (piede ? "colonna " : "trave ") + std::to_string(p.Asta) +
                     ": collegare il controvento con un'unione propria fuori dal nodo o progettare il nodo a parte";
            return false;
        }
        // A brace going down from a column's foot has no plate to reach.
        if (piede && !(DirezioneDalNodo(d, a, p.Nodo)[2] > 1e-9)) {
            errore = TestoControventoAlNodo(d, k, asta);
            return false;
        }
    }
    // A brace in the plane of two beams goes on the plate of one of them.
    if (const int32_t b = ProprietarioControvento(d, p.Nodo, asta); b != 0 && b != p.Asta) {
        errore = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\": il controvento " + std::to_string(asta) +
                 " è collegato sulla piastra " + (d.Asta(b).ElemTrave ? "della trave " : "della colonna ") +
                 std::to_string(b);
        return false;
    }
    checkdata::TMaterialeLegnoVerifica legno;
    if (!LegnoDelTipo(d, a.Tip, "controvento " + std::to_string(asta), legno, errore)) {
        if (!errore.empty() && errore[0] == 'c')
            errore[0] = 'C';
        return false;
    }
    const auto& t = d.Tipo(a.Tip);
    prg::TDatiUnioneLegno v;
    v.TipoUnione = k;
    v.Identificativo = p.Identificativo + " controvento " + std::to_string(asta);
    v.AcciaioLegno = true;
    LegnoMembro1(v, legno);
    v.kmod = trave.kmod;
    v.ClasseServizio = trave.ClasseServizio;
    v.GammaM = trave.GammaM;
    // The brace's end force as a beam's: the envelope's larger axial
    // force of either sign along its grain with its larger resultant
    // shear across it.
    const auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
    const double V = 10.0 * std::max(std::hypot(s.p.T12, s.p.T13), std::hypot(s.n.T12, s.n.T13));
    const double N = 10.0 * std::max(std::abs(s.p.N), std::abs(s.n.N));
    v.F = std::hypot(V, N);
    v.Alfa1 = N > 0 ? std::atan2(V, N) * 180 / 3.14159265358979323846 : 90;
    // Its shear in the plate's plane turning its sense loads both edges.
    v.BordiCaricati = TaglioCambiaVerso(s);
    // The beam's plate, steel and dowels, in a slot 2 mm wider than the
    // plate along the brace's width, the plate in the plane of its depth.
    v.Connettore = trave.Connettore;
    v.d = trave.d, v.fuk = trave.fuk;
    v.Piastra = prg::TPiastraLegno::Interna;
    v.SpessorePiastra = trave.SpessorePiastra;
    v.fyPiastra = trave.fyPiastra, v.fuPiastra = trave.fuPiastra, v.ForoPiastra = trave.ForoPiastra;
    v.t1 = (10.0 * t.B - v.SpessorePiastra - 2) / 2;
    v.h1 = 10.0 * t.H;
    if (!(v.t1 > v.d)) {
        errore = "Controvento " + std::to_string(asta) + " troppo stretto per l'unione";
        return false;
    }
    // The force runs along the brace's axis through the node and through
    // its group's centroid: its axial share takes no lever; its end shear
    // has the lever from the node to the brace's cut, the plate free from
    // the members' faces to the cut, there bent out of its plane by the
    // shear along the slot's width and pushed by the brace's thrust.
    TSagomaControventoLegno g;
    if (!SagomaControventoUnioneLegno(d, p, k, asta, g, errore))
        return false;
    v.DistanzaForza = g.Taglio;
    v.LiberoPiastra = g.Libero;
    v.FTrasversalePiastra = 10.0 * std::max(std::abs(s.p.T12), std::abs(s.n.T12));
    v.CompressionePiastra = 10.0 * std::max(0.0, -std::min<double>(s.p.N, s.n.N));
    u = v;
    return true;
}

bool SagomaControventoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, int32_t asta,
                                  TSagomaControventoLegno& g, std::string& errore)
{
    const auto nonApplicabile = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\" non applicabile: ";
    if (asta < 1 || asta > d.NumAste || p.Asta < 1 || p.Asta > d.NumAste || p.Supporto < 1 ||
        p.Supporto > d.NumAste || !AstaAlNodo(d.Asta(asta), p.Nodo)) {
        errore = "L'asta " + std::to_string(asta) + " non è un controvento che arriva nel nodo";
        return false;
    }
    const auto& tb = d.Tipo(d.Asta(p.Asta).Tip);
    const auto& colonna = d.Asta(p.Supporto);
    const bool tipoColonna = colonna.Tip > 0 && colonna.Tip < static_cast<int32_t>(d.Tipi.size()) &&
                             d.Tipo(colonna.Tip).B > 0 && d.Tipo(colonna.Tip).H > 0;
    const auto& ta = d.Tipo(d.Asta(asta).Tip);
    // At a column's foot on a beam the plate is the column's, along its
    // larger side; the beam under it the support.
    const bool piede = p.Base && !d.Asta(p.Asta).ElemTrave;
    if (!tipoColonna || !(ta.H > 0) || !(tb.H > 0)) {
        errore = nonApplicabile + (piede ? "sezione della trave " : "sezione della colonna ") +
                 std::to_string(p.Supporto) + (piede ? ", della colonna " : ", della trave ") +
                 std::to_string(p.Asta) + " o del controvento " + std::to_string(asta) + " non definita";
        return false;
    }
    // The plate's plane: the beam's horizontal direction from the node
    // (the column's plate's) and the upright.
    const auto u = piede ? PianoPiastraColonna(d, p.Nodo, p.Asta) : DirezioneDalNodo(d, d.Asta(p.Asta), p.Nodo);
    const double pu = std::hypot(u[0], u[1]);
    const double ex = u[0] / pu, ey = u[1] / pu;
    const auto nelPiano = [&](const std::array<double, 3>& w) {
        return TPunto2{w[0] * ex + w[1] * ey, w[2]};
    };
    struct TOstacolo {
        std::vector<TPunto2> Poli;
        int32_t Asta;
    };
    std::vector<TOstacolo> ostacoli;
    double c = 0;
    if (piede) {
        // The column's width in the plane is its larger side; the beam
        // under it, across the plane, its section there (along the plane
        // its two members' strips, below).
        c = 10.0 * std::max(tb.B, tb.H);
        const auto& ts = d.Tipo(colonna.Tip);
        if (!NelPianoVerticale(u, Direzione(d, colonna)))
            ostacoli.push_back({{{-5 * ts.B, -5 * ts.H}, {5 * ts.B, -5 * ts.H}, {5 * ts.B, 5 * ts.H},
                                 {-5 * ts.B, 5 * ts.H}},
                                p.Supporto});
    } else {
        // The column's depth along the beam, as the beam's lever takes it;
        // what the plate meets in its plane: the column's core across the
        // beam's depth, then each member at the node in that plane.
        const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
        const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
        const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
        c = 10.0 * (dritta ? d.Tipo(colonna.Tip).H : d.Tipo(colonna.Tip).B);
        ostacoli.push_back(
            {{{-c / 2, -5 * tb.H}, {c / 2, -5 * tb.H}, {c / 2, 5 * tb.H}, {-c / 2, 5 * tb.H}}, p.Supporto});
    }
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (i == asta || !AstaAlNodo(a, p.Nodo) || a.Tip <= 0 || a.Tip >= static_cast<int32_t>(d.Tipi.size()))
            continue;
        const auto w = DirezioneDalNodo(d, a, p.Nodo);
        const bool upright = std::hypot(w[0], w[1]) < 1e-9;
        if (!upright && !NelPianoVerticale(u, w))
            continue;
        // A column's depth in the plane is the one along the beam; a
        // beam's or a brace's its depth.
        const double larghezza = a.ElemTrave ? 10.0 * d.Tipo(a.Tip).H : c;
        const auto q = nelPiano(w);
        ostacoli.push_back({Striscia(q[0], q[1], larghezza, LunghezzaAsta(d, a)), i});
    }
    const auto b = nelPiano(DirezioneDalNodo(d, d.Asta(asta), p.Nodo));
    const double lb = std::hypot(b[0], b[1]);
    const double bx = b[0] / lb, by = b[1] / lb, meta = 10.0 * ta.H / 2;
    double taglio = 0, faccia = 0;
    g = {};
    for (const auto& o : ostacoli) {
        const double s = PiuLontano(o.Poli, bx, by, meta);
        if (s > taglio)
            taglio = s, g.Ostacolo = o.Asta;
        faccia = std::max(faccia, PiuLontano(o.Poli, bx, by, 1e-6));
    }
    g.Taglio = taglio + GiocoUnioneLegno;
    g.Libero = g.Taglio - faccia;
    // A brace so close to a member that its cut falls past half its
    // length has no end to take its group.
    const double lunghezza = LunghezzaAsta(d, d.Asta(asta));
    if (g.Taglio > lunghezza / 2) {
        const std::string t = prg::Mm(g.Taglio) + " mm dal nodo su " + prg::Mm(lunghezza) + " mm";
        const auto& o = d.Asta(g.Ostacolo);
        errore = nonApplicabile + "il controvento " + std::to_string(asta) + " corre troppo vicino " +
                 (!o.ElemTrave ? "alla colonna " : o.TipoElemMetallico == 2 ? "al controvento " : "alla trave ") +
                 std::to_string(g.Ostacolo) + " (taglio a " + t +
                 "): collegare il controvento con un'unione propria fuori dal nodo o progettare il nodo a parte";
        return false;
    }
    errore.clear();
    return true;
}

bool ProspettoNodoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const prg::TDatiUnioneLegno& trave,
                              const prg::TUnioneLegno& esito,
                              const std::vector<std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>>& controventi,
                              prg::TProspettoNodoLegno& v, const TLatoOppostoProspetto* opposto,
                              const std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>* supporto)
{
    v = {};
    // The plate through the column into both beams is drawn whole or not
    // at all: the other beam's side laid out too.
    if (trave.TipoUnione == UNI_UdfLE_14 &&
        (!opposto || !opposto->Esito.Progettato || p.Opposta < 1 || p.Opposta > d.NumAste))
        return false;
    const auto k = static_cast<TEnumUnioni>(trave.TipoUnione);
    const bool piede = k == UNI_UdfLE_17 && p.Base;
    const auto valido = [&](int32_t i) {
        return i >= 1 && i <= d.NumAste && d.Asta(i).Tip > 0 && d.Asta(i).Tip < static_cast<int32_t>(d.Tipi.size()) &&
               d.Tipo(d.Asta(i).Tip).B > 0 && d.Tipo(d.Asta(i).Tip).H > 0;
    };
    const bool colonnaLegno = (k == UNI_UdfLE_01 || k == UNI_UdfLE_14) && supporto && supporto->first.LatoSupporto &&
                              supporto->second.Progettato && supporto->first.PerRiga >= 1 &&
                              supporto->first.Righe >= 1;
    if ((!PiastraPortaControvento(k) && !piede) || !valido(p.Asta) || !valido(p.Supporto) ||
        (controventi.empty() && !colonnaLegno))
        return false;
    const auto& tb = d.Tipo(d.Asta(p.Asta).Tip);
    const auto& ts = d.Tipo(d.Asta(p.Supporto).Tip);
    // The plate's plane, as its outline takes it: the beam's horizontal
    // direction from the node (the column's larger side at its foot).
    const auto u = piede ? PianoPiastraColonna(d, p.Nodo, p.Asta) : DirezioneDalNodo(d, d.Asta(p.Asta), p.Nodo);
    const double pu = std::hypot(u[0], u[1]);
    if (!(pu > 0))
        return false;
    const auto nelPiano = [&](const std::array<double, 3>& w) {
        const TPunto2 q{(w[0] * u[0] + w[1] * u[1]) / pu, w[2]};
        const double l = std::hypot(q[0], q[1]);
        return l > 0 ? TPunto2{q[0] / l, q[1] / l} : TPunto2{1, 0};
    };
    // The columns' width in the plane and where the beams' ends stand:
    // at a column, GiocoUnioneLegno clear of its face; at a column's foot
    // the column GiocoUnioneLegno above the beam's top.
    double c = 0, travi = 0;
    if (piede) {
        c = 10.0 * std::max(tb.B, tb.H);
        if (!NelPianoVerticale(u, Direzione(d, d.Asta(p.Supporto))))
            v.Nucleo = {-5 * ts.B, 5 * ts.B, -5 * ts.H, 5 * ts.H};
    } else {
        const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
        const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
        const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
        c = 10.0 * (dritta ? ts.H : ts.B);
        travi = c / 2 + GiocoUnioneLegno;
        v.Nucleo = {-c / 2, c / 2, -5 * tb.H, 5 * tb.H};
        // On a concrete or a steel column the plate is fixed to its face.
        if (k == UNI_UdfLE_16 || k == UNI_UdfLE_25 || k == UNI_UdfLE_26)
            v.Faccia = c / 2;
    }
    std::vector<std::pair<prg::TDatiUnioneLegno, prg::TUnioneLegno>> tutti = controventi;
    if (trave.TipoUnione == UNI_UdfLE_14)
        tutti.insert(tutti.end(), opposto->Controventi.begin(), opposto->Controventi.end());
    const auto taglio = [&](int32_t i) {
        for (const auto& [g, e] : tutti)
            if (g.Controvento == i)
                return g.DistanzaForza;
        return -1.0;
    };
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (!AstaAlNodo(a, p.Nodo) || !valido(i))
            continue;
        const auto w = DirezioneDalNodo(d, a, p.Nodo);
        if (std::hypot(w[0], w[1]) >= 1e-9 && !NelPianoVerticale(u, w))
            continue;
        prg::TMembroProspettoLegno m;
        const auto q = nelPiano(w);
        m.Asse = {q[0], q[1]};
        m.Larghezza = a.ElemTrave ? 10.0 * d.Tipo(a.Tip).H : c;
        const double t = taglio(i);
        m.Inizio = t >= 0                       ? t
                   : piede && i == p.Asta       ? 10.0 * ts.H / 2 + GiocoUnioneLegno
                   : a.ElemTrave && !piede && a.TipoElemMetallico != 2 ? travi
                                                                        : 0;
        m.Fine = std::min(LunghezzaAsta(d, a), m.Inizio + 500);
        m.Nome = (!a.ElemTrave ? "Colonna " : a.TipoElemMetallico == 2 ? "Controvento " : "Trave ") + std::to_string(i);
        v.Membri.push_back(m);
    }
    // The joint's own group on its member's end, then each brace's.
    prg::TGruppoProspettoLegno g;
    const auto qa = piede ? TPunto2{0, 1} : nelPiano(DirezioneDalNodo(d, d.Asta(p.Asta), p.Nodo));
    const double inizio = piede ? 10.0 * ts.H / 2 + GiocoUnioneLegno : travi;
    g.Asse = {qa[0], qa[1]};
    g.Origine = {qa[0] * inizio, qa[1] * inizio};
    g.Altezza = trave.h1 > 0 ? trave.h1 : 10.0 * tb.H;
    g.Dati = trave;
    g.Esito = esito;
    g.Nome = (piede ? "Colonna " : "Trave ") + std::to_string(p.Asta);
    g.DalNodo = true;
    v.Gruppi.push_back(g);
    if (trave.TipoUnione == UNI_UdfLE_14) {
        // The other beam's side on its own end, the plate running on to it.
        const auto qo = nelPiano(DirezioneDalNodo(d, d.Asta(p.Opposta), p.Nodo));
        prg::TGruppoProspettoLegno o;
        o.Asse = {qo[0], qo[1]};
        o.Origine = {qo[0] * travi, qo[1] * travi};
        o.Altezza = opposto->Dati.h1 > 0 ? opposto->Dati.h1 : 10.0 * d.Tipo(d.Asta(p.Opposta).Tip).H;
        o.Dati = opposto->Dati;
        o.Esito = opposto->Esito;
        o.Nome = "Trave " + std::to_string(p.Opposta);
        o.DalNodo = true;
        v.Gruppi.push_back(o);
    }
    if (colonnaLegno && !piede) {
        // The column's dowels on the plate: its rows across the column's
        // depth from its left, its fasteners up its grain centred on the
        // middle of the beam's rows.
        const auto& s = supporto->first;
        const double a2 = g.Dati.Righe > 1 ? g.Dati.Distanze.a2 : 0;
        const double tm = g.Altezza / 2 - g.Dati.Distanze.a4t - (g.Dati.Righe - 1) * a2 / 2;
        const double zm = g.Origine[1] + tm * std::abs(g.Asse[0]);
        const double a1 = s.PerRiga > 1 ? s.Distanze.a1 : 0;
        const double a3 = s.Distanze.a3t > 0 ? s.Distanze.a3t : s.Distanze.a3c;
        prg::TGruppoProspettoLegno o;
        o.Asse = {0, 1};
        o.Origine = {0, zm - a3 - (s.PerRiga - 1) * a1 / 2};
        o.Altezza = s.h1 > 0 ? s.h1 : c;
        o.Dati = s;
        o.Esito = supporto->second;
        o.Nome = "Colonna " + std::to_string(p.Supporto);
        v.Gruppi.push_back(o);
    }
    for (const auto& [b, e] : tutti) {
        if (b.Controvento < 1 || b.Controvento > d.NumAste || !e.Progettato)
            continue;
        const auto qb = nelPiano(DirezioneDalNodo(d, d.Asta(b.Controvento), p.Nodo));
        prg::TGruppoProspettoLegno h;
        h.Asse = {qb[0], qb[1]};
        h.Origine = {qb[0] * b.DistanzaForza, qb[1] * b.DistanzaForza};
        h.Altezza = b.h1;
        h.Dati = b;
        h.Esito = e;
        h.Nome = "Controvento " + std::to_string(b.Controvento);
        v.Gruppi.push_back(h);
    }
    v.Titolo = p.Identificativo + ": nodo nel piano della piastra";
    return v.Gruppi.size() > 1;
}

bool ControventiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const prg::TDatiUnioneLegno& trave,
                            std::vector<prg::TDatiUnioneLegno>& gruppi, std::string& errore)
{
    std::vector<prg::TDatiUnioneLegno> r;
    if ((!p.Base || trave.TipoUnione == UNI_UdfLE_17) && p.Asta >= 1 && p.Asta <= d.NumAste)
        for (int32_t i = 1; i <= d.NumAste; ++i) {
            if (!AstaAlNodo(d.Asta(i), p.Nodo) || ProprietarioControvento(d, p.Nodo, i) != p.Asta)
                continue;
            prg::TDatiUnioneLegno g;
            if (!DatiControventoUnioneLegno(d, p, static_cast<TEnumUnioni>(trave.TipoUnione), i, trave, g, errore))
                return false;
            g.Controvento = i;
            r.push_back(g);
        }
    gruppi = std::move(r);
    errore.clear();
    return true;
}

void SaldaturaControventiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                     const std::vector<prg::TDatiUnioneLegno>& gruppi, prg::TDatiUnioneLegno& trave)
{
    trave.NSaldaturaControventi = trave.VSaldaturaControventi = trave.FacciaSaldatura = 0;
    if (gruppi.empty() || p.Asta < 1 || p.Asta > d.NumAste || p.Supporto < 1 || p.Supporto > d.NumAste)
        return;
    // The plate's plane: the beam's horizontal direction from the node and
    // the upright; the column's face across the beam half its depth along
    // the beam from the node.
    const auto u = DirezioneDalNodo(d, d.Asta(p.Asta), p.Nodo);
    const double pu = std::hypot(u[0], u[1]);
    const auto& colonna = d.Asta(p.Supporto);
    if (!(pu > 0) || colonna.Tip <= 0 || colonna.Tip >= static_cast<int32_t>(d.Tipi.size()))
        return;
    const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
    const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
    const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
    trave.FacciaSaldatura = 10.0 * (dritta ? d.Tipo(colonna.Tip).H : d.Tipo(colonna.Tip).B) / 2;
    const double kPi = 3.14159265358979323846;
    for (const auto& g : gruppi) {
        if (g.Controvento < 1 || g.Controvento > d.NumAste)
            continue;
        // The brace's axis at its slope in the plane; its axial force
        // along it, its end shear square to it (the share across the plate
        // counted in the plane too, on the safe side).
        const auto w = DirezioneDalNodo(d, d.Asta(g.Controvento), p.Nodo);
        const double orizzontale = std::abs(w[0] * u[0] + w[1] * u[1]) / pu, verticale = std::abs(w[2]);
        const double l = std::hypot(orizzontale, verticale);
        const double c = l > 0 ? orizzontale / l : 1, s = l > 0 ? verticale / l : 0;
        const double N = g.F * std::cos(g.Alfa1 * kPi / 180), V = g.F * std::sin(g.Alfa1 * kPi / 180);
        trave.NSaldaturaControventi += std::abs(N) * c + std::abs(V) * s;
        trave.VSaldaturaControventi += std::abs(N) * s + std::abs(V) * c;
    }
}

bool ControventoSulSupportoUnioneLegno(const TUdf_Dati& d, const prg::TDatiUnioneLegno& trave,
                                       const prg::TDatiUnioneLegno& controvento, int32_t asta,
                                       prg::TDatiUnioneLegno& s, std::string& errore)
{
    if ((trave.TipoUnione != UNI_UdfLE_01 && trave.TipoUnione != UNI_UdfLE_14) || !s.LatoSupporto || asta < 1 ||
        asta > d.NumAste) {
        errore = "Lato del supporto non progettato con il controvento " + std::to_string(asta);
        return false;
    }
    if (!(trave.F > 0)) {
        errore = "Lato del supporto non progettato: la trave non porta forze; il controvento " +
                 std::to_string(asta) + " va collegato alla colonna con un'unione propria";
        return false;
    }
    // The brace's force at its angle to its grain, the brace at its slope:
    // at the larger angle to the column's upright grain of the two senses.
    const double kPi = 3.14159265358979323846;
    const auto piega = [kPi](double gradi) {
        return std::acos(std::min(1.0, std::abs(std::cos(gradi * kPi / 180)))) * 180 / kPi;
    };
    const auto w = Direzione(d, d.Asta(asta));
    const double z = std::asin(std::min(1.0, std::abs(w[2]))) * 180 / kPi;
    s.Alfa1 = std::max({s.Alfa1, piega(90 - z - controvento.Alfa1), piega(90 - z + controvento.Alfa1)});
    // The two forces' vector sum is at most their sizes added, whatever
    // the senses their envelopes hold: the column's dowels take that, the
    // brace's share kept in proportion to the beam's.
    s.QuotaF += controvento.F / trave.F;
    s.F = s.QuotaF * trave.F;
    return true;
}

bool ControventiSulSupportoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                       const prg::TDatiUnioneLegno& trave,
                                       const std::vector<prg::TDatiUnioneLegno>& gruppi, prg::TDatiUnioneLegno& s,
                                       std::string& errore)
{
    std::vector<prg::TDatiUnioneLegno> tutti = gruppi;
    if (trave.TipoUnione == UNI_UdfLE_14 && p.Opposta >= 1 && p.Opposta <= d.NumAste) {
        // The plate runs on into the other beam: the braces on its side
        // bear on the same dowels of the column.
        TPosizioneUnioneLegno q = p;
        q.Asta = p.Opposta;
        q.Opposta = p.Asta;
        prg::TDatiUnioneLegno altra;
        std::vector<prg::TDatiUnioneLegno> altri;
        if (!DatiUnioneLegno(d, q, UNI_UdfLE_14, trave.kmod, trave.GammaM, altra, errore) ||
            !ControventiUnioneLegno(d, q, altra, altri, errore))
            return false;
        tutti.insert(tutti.end(), altri.begin(), altri.end());
    }
    for (const auto& c : tutti)
        if (!ControventoSulSupportoUnioneLegno(d, trave, c, c.Controvento, s, errore))
            return false;
    errore.clear();
    return true;
}

bool KindAppoggioLegno(TEnumUnioni k)
{
    return (k >= UNI_UdfLE_04 && k <= UNI_UdfLE_07) || (k >= UNI_UdfLE_09 && k <= UNI_UdfLE_12);
}

double GammaMLegnoMateriale(bool lamellare, double gammaMUnioni)
{
    if (std::abs(gammaMUnioni - prg::GammaMUnioniEc5) < 1e-9)
        return lamellare ? 1.25 : 1.3;
    return lamellare ? 1.45 : 1.5;
}

int ClasseServizioUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p)
{
    if (!d.InputMovra)
        return 0;
    const auto& m = *d.InputMovra;
    int classe = std::clamp<int>(m.DatiGenModello.StrutturaDatiGenerali.Materiali.ClasseServizioLegno, 1, 3);
    const int globali = m.GestioneAste.getNumElemsGlob();
    const auto conta = [&](int32_t k) {
        if (k < 1 || k > d.NumAste)
            return;
        const auto& a = d.Asta(k);
        if (!Legno(d, a) || a.IndInp < 1 || a.IndInp > globali)
            return;
        const int c = m.GestioneAste.getAstaGlob(a.IndInp).ClasseServizio;
        if (c >= 1 && c <= 3)
            classe = std::max(classe, c);
    };
    conta(p.Asta);
    conta(p.Supporto);
    conta(p.Opposta);
    // The braces at the node, on this joint's plate or on another's there.
    for (int32_t k = 1; k <= d.NumAste; ++k) {
        const auto& a = d.Asta(k);
        if (a.ElemTrave && a.TipoElemMetallico == 2 && (a.Noi == p.Nodo || a.Nof == p.Nodo))
            conta(k);
    }
    return classe;
}

double KmodPermanenteLegno(int classe) { return classe >= 3 ? 0.5 : 0.6; }

double KmodUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, double kmod)
{
    const int classe = ClasseServizioUnioneLegno(d, p);
    return classe >= 3 ? std::min(kmod, KmodPermanenteLegno(classe)) : kmod;
}

bool DatiAppoggioLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, double kmod,
                       double gammaM, prg::TDatiAppoggioLegno& u, std::string& errore)
{
    const std::string unione = "Unione \"" + TUdf_Dati::DescrizioneUnione(k) + "\"";
    if (!KindAppoggioLegno(k)) {
        errore = unione + " non prevista in questa posizione";
        return false;
    }
    const bool suColonna = k == UNI_UdfLE_04 || k == UNI_UdfLE_06 || k == UNI_UdfLE_09 || k == UNI_UdfLE_11;
    const bool scarpa = k == UNI_UdfLE_04 || k == UNI_UdfLE_05 || k == UNI_UdfLE_09 || k == UNI_UdfLE_10;
    const bool cls = k >= UNI_UdfLE_09;
    // A shoe on a concrete wall's face, a purlin's bearing on its top,
    // where no column carries the member.
    const bool muro = (k == UNI_UdfLE_09 || k == UNI_UdfLE_11) && p.SuColonna && p.Muro > 0 && p.Supporto == 0;
    if (p.SuColonna != suColonna || ((p.Supporto < 1 || p.Supporto > d.NumAste) && !muro)) {
        errore = unione + " non prevista in questa posizione: " +
                 (suColonna ? "l'elemento appoggiato non è portato da una colonna"
                            : "l'elemento appoggiato non è portato da una trave");
        return false;
    }
    if (p.Asta < 1 || p.Asta > d.NumAste || !TraveLegno(d, d.Asta(p.Asta))) {
        errore = "L'asta " + std::to_string(p.Asta) + " non è una trave in legno";
        return false;
    }
    if (const int32_t b = ControventoNonPortato(d, p, k)) {
        errore = TestoControventoAlNodo(d, k, b) + UnioneChePortaIlControvento(d, p, k, b, kmod, gammaM);
        return false;
    }
    const auto& a = d.Asta(p.Asta);
    checkdata::TMaterialeLegnoVerifica legno;
    if (!LegnoDelTipo(d, a.Tip, "la trave " + std::to_string(p.Asta), legno, errore))
        return false;
    const auto& t = d.Tipo(a.Tip);
    // The wall has no member: the beam's own stands in for it where none
    // is read.
    const auto& c = muro ? a : d.Asta(p.Supporto);
    const std::string nomeSupporto = muro        ? "il muro in calcestruzzo " + std::to_string(p.Muro)
                                     : suColonna ? "la colonna " + std::to_string(p.Supporto)
                                                 : "la trave portante " + std::to_string(p.Supporto);
    const bool tipoValido = c.Tip > 0 && c.Tip < static_cast<int32_t>(d.Tipi.size());
    const auto& ts = tipoValido ? d.Tipo(c.Tip) : t;
    checkdata::TMaterialeLegnoVerifica legnoSupporto;
    double fck = 0;
    // The wall's face: its width across the beam and its depth behind; for
    // the bearing the wall's top under the member, as wide across it and
    // as long along it.
    prg::TDatiPiastraBaseLegno faccia;
    if (muro) {
        if (!FacciaMuroLegno(d, p, scarpa ? "della scarpa" : "dell'appoggio", faccia, errore))
            return false;
        // The bearing's seat lies on the wall's top: none where a wall of
        // the storey above runs on over the node or rises from it.
        if (!scarpa && !TestaMuroAlNodo(d, p.Nodo, p.Muro)) {
            errore = unione + " non applicabile: " + nomeSupporto +
                     " non offre la testa all'appoggio: un muro del piano superiore sorge al nodo";
            return false;
        }
        // Across the wall's end the top does not reach beyond the node:
        // half the member would bear on nothing.
        if (!scarpa && !(faccia.Bs > 0)) {
            errore = unione + " non applicabile: " + nomeSupporto +
                     " termina al nodo e la sua testa non prosegue oltre l'elemento appoggiato";
            return false;
        }
        fck = faccia.fck;
    } else if (cls) {
        if (!tipoValido || ts.Mater != 0) {
            errore = unione + " non applicabile: " + nomeSupporto + " non è in calcestruzzo";
            return false;
        }
        if (!(ts.B > 0 && ts.H > 0)) {
            errore = "Sezione non definita per " + nomeSupporto;
            return false;
        }
        if (!d.InputMovra || ts.NumMat < 1 || ts.NumMat > vantor2::NumMaterialiPerTipo ||
            !(d.InputMovra->EditorMateriali.Cls(ts.NumMat).fck > 0)) {
            errore = "Calcestruzzo non definito per " + nomeSupporto;
            return false;
        }
        // The table keeps daN/cm².
        fck = FckUnione(*d.InputMovra, ts.NumMat) / 10.0;
    } else {
        if (!tipoValido || ts.Mater != 3) {
            errore = unione + " non applicabile: " + nomeSupporto + " non è in legno";
            return false;
        }
        if (!LegnoDelTipo(d, c.Tip, nomeSupporto, legnoSupporto, errore))
            return false;
    }
    prg::TDatiAppoggioLegno v;
    v.TipoUnione = k;
    v.Identificativo = p.Identificativo;
    v.Scarpa = scarpa;
    v.b = 10.0 * t.B;
    v.h = 10.0 * t.H;
    v.fc90k = legno.Profilo.fc90k;
    v.Lamellare = legno.Lamellare;
    prg::TDatiUnioneLegno bulloni;
    LegnoMembro1(bulloni, legno);
    v.Specie = bulloni.Specie1;
    v.l1 = LunghezzaAsta(d, a);
    v.kmod = kmod;
    v.ClasseServizio = ClasseServizioUnioneLegno(d, p);
    v.GammaMLegno = GammaMLegnoMateriale(legno.Lamellare, gammaM);
    // The seat's length along the member, the contact's width across it.
    const double gioco = cls ? 30 : 10;
    double lungo = 0, largo = 0;
    if (muro) {
        largo = faccia.Bs;
        lungo = faccia.hSupporto;
    } else if (suColonna) {
        const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
        const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
        const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
        largo = 10.0 * (dritta ? ts.B : ts.H);
        lungo = 10.0 * (dritta ? ts.H : ts.B);
    } else {
        largo = 2400;
        lungo = 10.0 * ts.B;
    }
    v.l = std::min(lungo - gioco, 140.0);
    if (!(v.l > 0)) {
        errore = unione + " non applicabile: " + nomeSupporto + " non lascia posto " +
                 (scarpa ? "alla scarpa" : "all'appoggio");
        return false;
    }
    v.bContatto = scarpa ? v.b : std::min(v.b, largo);
    v.Leva = GiocoUnioneLegno + v.l / 2;
    const auto& s = a.Noi == p.Nodo ? a.NiSoll : a.NfSoll;
    v.V = 10.0 * std::max(std::hypot(s.p.T12, s.p.T13), std::hypot(s.n.T12, s.n.T13));
    v.N = 10.0 * std::max(std::abs(s.p.N), std::abs(s.n.N));
    // A shear that changes sense lifts the member off the seat as much as
    // the envelope knows (its larger size, on the safe side).
    v.Vsu = s.p.T12 * s.n.T12 < 0 || s.p.T13 * s.n.T13 < 0 ? v.V : 0.0;
    if (!scarpa) {
        v.GammaMSupporto = cls ? 1.5 : GammaMLegnoMateriale(legnoSupporto.Lamellare, gammaM);
        if (cls) {
            v.Supporto = prg::TSupportoAppoggio::Calcestruzzo;
            v.fkSupporto = fck;
        } else if (suColonna) {
            v.Supporto = prg::TSupportoAppoggio::LegnoColonna;
            v.fkSupporto = legnoSupporto.Profilo.fc0k;
        } else {
            v.Supporto = prg::TSupportoAppoggio::LegnoTrave;
            v.fkSupporto = legnoSupporto.Profilo.fc90k;
            v.l1Supporto = LunghezzaAsta(d, c);
        }
    }
    const double Fb = std::hypot(v.N, v.Vsu);
    v.ConBulloni = Fb > 0;
    if (v.ConBulloni) {
        // Bolts of class 8.8 through the two flaps and the member between.
        bulloni.TipoUnione = k;
        bulloni.Identificativo = p.Identificativo;
        bulloni.AcciaioLegno = true;
        bulloni.Connettore = prg::TConnettoreLegno::Bullone;
        bulloni.d = 12, bulloni.fuk = 800;
        bulloni.Piastra = prg::TPiastraLegno::DueEsterne;
        bulloni.SpessorePiastra = v.tPiastra;
        bulloni.fyPiastra = v.fyPiastra;
        bulloni.t1 = v.b;
        bulloni.h1 = v.h;
        bulloni.kmod = kmod;
        bulloni.ClasseServizio = v.ClasseServizio;
        bulloni.GammaM = gammaM;
        bulloni.F = Fb;
        bulloni.Alfa1 = v.N > 0 ? std::atan2(v.Vsu, v.N) * 180 / 3.14159265358979323846 : 90;
        bulloni.DistanzaForza = -1;
        v.Bulloni = bulloni;
    }
    // The back plate's fixing into the timber support: bolts M12 8.8
    // through an outer plate, both wings one group each, on the support's
    // side; its depth, length and grain angle are the kind's.
    const auto fissaggio = [&](double t1, double h1, double alfa) {
        prg::TDatiUnioneLegno f;
        f.TipoUnione = k;
        f.Identificativo = p.Identificativo;
        f.AcciaioLegno = true;
        f.Connettore = prg::TConnettoreLegno::Bullone;
        f.d = 12, f.fuk = 800;
        f.Piastra = prg::TPiastraLegno::Esterna;
        f.SpessorePiastra = v.tPiastra;
        f.fyPiastra = v.fyPiastra;
        LegnoMembro1(f, legnoSupporto);
        f.fc90k1 = legnoSupporto.Profilo.fc90k;
        f.t1 = t1;
        f.h1 = h1;
        f.Alfa1 = alfa;
        f.kmod = kmod;
        f.ClasseServizio = v.ClasseServizio;
        f.GammaM = gammaM;
        f.LatoSupporto = true;
        f.Gruppi = 2;
        f.DistanzaForza = -1;
        return f;
    };
    if (k == UNI_UdfLE_04) {
        // The back plate's wings beside the flaps on the column's face, the
        // bolts through the column's depth along the beam (laid out by
        // ProgettaAppoggioLegno; none where the face leaves no room).
        const auto f = fissaggio(lungo, (largo - v.b) / 2 - v.tPiastra, 0);
        const auto m = prg::DistanzeMinimeLegno(f.Connettore, f.d, f.Alfa1);
        v.ConFissaggio = f.h1 >= Su(m.a4t) + Su(m.a4c);
        if (v.ConFissaggio)
            v.Fissaggio = f;
    }
    if (k == UNI_UdfLE_05) {
        // The back plate on the main beam's face, its top flush with the
        // main beam's, each wing's bolts through the main beam's width:
        // the force bearing down across its grain, its lower edge the
        // loaded one (laid out by ProgettaAppoggioLegno; none where the
        // plate is deeper than the main beam or no row fits it).
        const auto f = fissaggio(10.0 * ts.B, 10.0 * ts.H, 90);
        const auto m = prg::DistanzeMinimeLegno(f.Connettore, f.d, f.Alfa1);
        const double d0 = f.d + 1, e = Su(1.5 * d0), Hp = v.h + v.tPiastra, alto = std::max(Su(m.a4c), e);
        v.ConFissaggio = Hp <= f.h1 && alto <= Hp - e && f.h1 - alto >= Su(m.a4t);
        if (v.ConFissaggio)
            v.Fissaggio = f;
    }
    PiastraAppoggioCalcestruzzo(d, p, v);
    u = v;
    return true;
}

void PiastraAppoggioCalcestruzzo(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, prg::TDatiAppoggioLegno& a)
{
    a.ConPiastraCls = false;
    const int k = a.TipoUnione;
    const bool scarpa = k == UNI_UdfLE_09 || k == UNI_UdfLE_10;
    if ((!scarpa && ((k != UNI_UdfLE_11 && k != UNI_UdfLE_12) || !a.ConBulloni)) || !d.InputMovra ||
        p.Asta < 1 || p.Asta > d.NumAste)
        return;
    prg::TDatiPiastraBaseLegno f;
    if (scarpa && k == UNI_UdfLE_09 && p.Muro > 0 && p.Supporto == 0) {
        // The shoe's back plate on a concrete wall's face.
        f.TipoUnione = k;
        f.Identificativo = a.Identificativo;
        f.Scarpa = f.Faccia = f.Bicchiere = true;
        std::string e;
        if (!FacciaMuroLegno(d, p, "della scarpa", f, e))
            return;
        a.PiastraCls = f;
        a.ConPiastraCls = true;
        return;
    }
    if (k == UNI_UdfLE_11 && p.Muro > 0 && p.Supporto == 0) {
        // The seat plate on the wall's top, flat on it: the top as wide
        // across the member as FacciaMuroLegno finds the face; along it
        // the wall's thickness about the node on the wall's axis, or, on
        // the wall's end (the member along the wall), the seat and its
        // clearance to the end mirrored about the seat's centre (the near
        // end the nearer edge both ways); the wall's height under it up
        // to 700 mm as a column's head.
        f.TipoUnione = k;
        f.Identificativo = a.Identificativo;
        f.Appoggio = f.AiLati = f.Bicchiere = true;
        std::string e;
        bool lungo = false;
        if (!TestaMuroAlNodo(d, p.Nodo, p.Muro) || !FacciaMuroLegno(d, p, "dell'appoggio", f, e, &lungo) ||
            !(f.Bs > 0))
            return;
        const double altezza = f.Ls / 2;
        f.FiloSuperiore = false;
        f.Ls = lungo ? a.l + 30 : f.hSupporto;
        f.hSupporto = std::min(700.0, altezza);
        a.PiastraCls = f;
        a.ConPiastraCls = true;
        return;
    }
    if (p.Supporto < 1 || p.Supporto > d.NumAste)
        return;
    const auto& c = d.Asta(p.Supporto);
    const auto& ts = d.Tipo(c.Tip);
    const auto& em = d.InputMovra->EditorMateriali;
    if (!Calcestruzzo(d, c) || !(ts.B > 0 && ts.H > 0) || ts.NumMat < 1 || ts.NumMat > vantor2::NumMaterialiPerTipo ||
        !(em.Cls(ts.NumMat).fck > 0))
        return;
    f.TipoUnione = k;
    f.Identificativo = a.Identificativo;
    f.Portante = p.Supporto;
    // The table keeps daN/cm².
    f.fck = FckUnione(*d.InputMovra, ts.NumMat) / 10.0;
    if (scarpa) {
        // The shoe's back plate on the support's face, as a slotted
        // plate's (VerificaAppoggioLegno sets the shoe's sizes and forces).
        f.Scarpa = f.Faccia = f.Bicchiere = true;
        f.SuTrave = k == UNI_UdfLE_10;
        FacciaCalcestruzzoLegno(d, p, !f.SuTrave, f);
        a.PiastraCls = f;
        a.ConPiastraCls = true;
        return;
    }
    f.Appoggio = f.AiLati = f.Bicchiere = true;
    f.SuTrave = k == UNI_UdfLE_12;
    const auto& i = d.Nodo(c.Noi);
    const auto& j = d.Nodo(c.Nof);
    const double lunghezza = 10.0 * std::hypot(j.x - i.x, j.Y - i.Y, j.z - i.z);
    if (f.SuTrave) {
        // The seat across the main beam's width, the plate's width along
        // the main beam running on; its depth under the anchors.
        f.Ls = 10.0 * ts.B;
        f.Bs = 2 * lunghezza;
        f.hSupporto = 10.0 * ts.H;
    } else {
        // The column's head: its smaller side both ways, as deep as it is
        // long (up to 700 mm).
        f.Bs = f.Ls = 10.0 * std::min(ts.B, ts.H);
        f.hSupporto = std::min(700.0, lunghezza);
    }
    a.PiastraCls = f;
    a.ConPiastraCls = true;
}

prg::TAppoggioLegno ProgettaAppoggioLegno(prg::TDatiAppoggioLegno& u)
{
    if (u.ConBulloni)
        ProgettaUnioneLegno(u.Bulloni);
    if (!u.ConFissaggio)
        return prg::VerificaAppoggioLegno(u);
    // The fixing's fewest bolts a wing whose checks all hold: along the
    // grain from the plate's top at the least spacing, at most six, within
    // its height; across the wing's room as a support's group of angles
    // lays them out (its edges both at the larger least distance, one
    // line in the middle); the column's top at a3,c above. Its pull grows
    // with fewer bolts along the grain: each layout checked whole.
    auto& f = u.Fissaggio;
    const auto m = prg::DistanzeMinimeLegno(f.Connettore, f.d, f.Alfa1);
    const double d0 = f.ForoPiastra > 0 ? f.ForoPiastra : f.d + 1;
    const double a1 = Su(m.a1), a2min = Su(m.a2), a3c = Su(m.a3c), a4 = std::max(Su(m.a4t), Su(m.a4c));
    const double e = Su(1.5 * d0), H = u.h + u.tPiastra, B = f.h1;
    prg::TAppoggioLegno r;
    prg::TDatiUnioneLegno ultimo = f;
    bool provato = false;
    if (prg::FissaggioSuTrave(f)) {
        // On a main beam: the fewest bolts a wing, more rows first (their
        // spread against the moment), the rows from the top at the
        // unloaded edge's distance down to the plate's lower end distance
        // and to the loaded edge's distance above the main beam's bottom;
        // the main beam runs on both ways (no end distances).
        const double alto = std::max(Su(m.a4c), e), basso = std::min(H - e, B - Su(m.a4t));
        for (int totale = 1; totale <= 36; ++totale)
            for (int righe = std::min(totale, 6); righe >= 1; --righe) {
                const int perRiga = totale / righe;
                if (totale % righe != 0 || perRiga > 6)
                    continue;
                prg::TDatiUnioneLegno g = f;
                g.PerRiga = perRiga, g.Righe = righe;
                g.E1Piastra = g.E2Piastra = e;
                g.Distanze = {};
                g.Distanze.a1 = perRiga > 1 ? a1 : 0;
                g.Distanze.a4c = alto;
                if (righe > 1) {
                    const double a2 = std::floor((basso - alto) / (righe - 1));
                    if (a2 < a2min)
                        continue;
                    g.Distanze.a2 = a2;
                } else if (basso < alto)
                    continue;
                g.he1 = B - alto;
                g.Distanze.a4t = B - alto - (righe - 1) * g.Distanze.a2;
                f = g;
                r = prg::VerificaAppoggioLegno(u);
                ultimo = g;
                provato = true;
                if (r.Verificato())
                    return r;
            }
        if (!provato) {
            u.ConFissaggio = false;
            return prg::VerificaAppoggioLegno(u);
        }
        f = ultimo;
        return r;
    }
    for (int totale = 1; totale <= 36; ++totale)
        for (int righe = 1; righe <= std::min(totale, 6); ++righe) {
            const int perRiga = totale / righe;
            if (totale % righe != 0 || perRiga > 6 || (perRiga - 1) * a1 + 2 * e > H)
                continue;
            prg::TDatiUnioneLegno g = f;
            g.PerRiga = perRiga, g.Righe = righe;
            g.E1Piastra = g.E2Piastra = e;
            g.Distanze = {};
            g.Distanze.a1 = perRiga > 1 ? a1 : 0;
            g.Distanze.a3c = a3c;
            if (righe == 1) {
                g.Distanze.a4t = std::max(a4, std::floor(B / 2));
                if (B - g.Distanze.a4t < a4)
                    continue;
            } else {
                const double a2 = std::floor((B - 2 * a4) / (righe - 1));
                if (a2 < a2min)
                    continue;
                g.Distanze.a2 = a2;
                g.Distanze.a4t = a4;
            }
            g.he1 = g.Distanze.a4t + (righe - 1) * g.Distanze.a2;
            g.Distanze.a4c = B - g.he1;
            f = g;
            r = prg::VerificaAppoggioLegno(u);
            ultimo = g;
            provato = true;
            if (r.Verificato())
                return r;
        }
    if (!provato) {
        // No bolt fits the wings: the fixing left to the engineer.
        u.ConFissaggio = false;
        return prg::VerificaAppoggioLegno(u);
    }
    f = ultimo;
    return r;
}

namespace {

bool TipoNoto(const TUdf_Dati& d, int32_t asta)
{
    if (asta < 1 || asta > d.NumAste)
        return false;
    const auto& a = d.Asta(asta);
    return a.Tip > 0 && a.Tip < static_cast<int32_t>(d.Tipi.size()) && d.Tipo(a.Tip).B > 0 && d.Tipo(a.Tip).H > 0;
}

// The end cut of a member in its vertical plane: its slope from the node,
// read as at its start node (negated at its end node).
float TaglioVerticaleLegno(const TUdf_Dati& d, int32_t asta, int32_t nodo)
{
    const float alzo = d.CopiaDatiAsta(nodo, asta, true).Alzo;
    return d.Asta(asta).Noi == nodo ? alzo : -alzo;
}

} // namespace

std::vector<TEstremoAstaUnioneLegno> EstremiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                                       TEnumUnioni k, const std::vector<int32_t>& controventi)
{
    std::vector<TEstremoAstaUnioneLegno> r;
    if (p.Asta < 1 || p.Asta > d.NumAste || p.Nodo < 1 || p.Nodo > d.NumNodi)
        return r;
    const float G = static_cast<float>(GiocoUnioneLegno / 10); // cm
    const auto trave = [&](float concio) { r.push_back({p.Asta, concio, TaglioVerticaleLegno(d, p.Asta, p.Nodo)}); };
    switch (k) {
    case UNI_UdfLE_01: case UNI_UdfLE_02: case UNI_UdfLE_04: case UNI_UdfLE_14: case UNI_UdfLE_22:
    case UNI_UdfLE_16: case UNI_UdfLE_09: case UNI_UdfLE_19: case UNI_UdfLE_25: case UNI_UdfLE_26:
        if (p.SuColonna && TipoNoto(d, p.Supporto)) {
            // At the column's face along the beam, the joint's gap clear.
            const auto trv = d.CopiaDatiAsta(p.Nodo, p.Asta, true);
            const auto col = d.CopiaDatiAsta(p.Nodo, p.Supporto, false);
            const auto& t = d.Tipo(d.Asta(p.Supporto).Tip);
            const bool dritta = TUdf_Dati::SeStessaRettaRoll(col.RotAsse, trv.Roll, 45);
            trave(G + (dritta ? t.H : t.B) / 2);
        } else if (p.Muro > 0 && d.InputMovra) {
            // At the wall's face: half its thickness across the beam,
            // none for a beam running along it.
            prg::TDatiPiastraBaseLegno v;
            std::string e;
            bool lungo = false;
            if (FacciaMuroLegno(d, p, "", v, e, &lungo))
                trave(G + (lungo ? 0.0f : static_cast<float>(v.hSupporto / 20)));
        }
        break;
    case UNI_UdfLE_03: case UNI_UdfLE_24: case UNI_UdfLE_05: case UNI_UdfLE_10: case UNI_UdfLE_20:
    case UNI_UdfLE_23:
        // At the main beam's side face.
        if (TipoNoto(d, p.Supporto))
            trave(G + d.Tipo(d.Asta(p.Supporto).Tip).B / 2);
        break;
    case UNI_UdfLE_13:
        // The splice's gap shared by the two ends, their faces on the
        // bisector of the two slopes (square where the beams are in line);
        // written once, from the row of the lower-numbered beam.
        if (p.Supporto > p.Asta && p.Supporto <= d.NumAste) {
            const auto& a = d.Asta(p.Asta);
            const auto& b = d.Asta(p.Supporto);
            const float t = Allineate(d, a, b) ? 0.0f
                                               : (d.CopiaDatiAsta(p.Nodo, p.Asta, true).Alzo +
                                                  d.CopiaDatiAsta(p.Nodo, p.Supporto, true).Alzo) /
                                                     2;
            r.push_back({p.Asta, G / 2, t});
            r.push_back({p.Supporto, G / 2, -t});
        }
        break;
    case UNI_UdfLE_08: case UNI_UdfLE_15:
        // The column's foot on the base plate, the gap clear of it.
        r.push_back({p.Asta, G, std::nullopt});
        break;
    case UNI_UdfLE_17: case UNI_UdfLE_18:
        // The column on the beam's top: half the beam's depth from the node.
        if (TipoNoto(d, p.Supporto))
            r.push_back({p.Asta, d.Tipo(d.Asta(p.Supporto).Tip).H / 2, std::nullopt});
        break;
    case UNI_UdfLE_21:
        // In the socket on a beam's top, or on the column below.
        if (TipoNoto(d, p.Supporto))
            r.push_back({p.Asta, G + (d.Asta(p.Supporto).ElemTrave ? d.Tipo(d.Asta(p.Supporto).Tip).H / 2 : 0.0f),
                         std::nullopt});
        break;
    default:
        // The purlins' bearings: the member's end as the model has it.
        break;
    }
    // The braces on the plate, cut where their shape clears the members.
    for (int32_t c : controventi) {
        TSagomaControventoLegno g;
        std::string e;
        if (SagomaControventoUnioneLegno(d, p, k, c, g, e))
            r.push_back({c, static_cast<float>(g.Taglio / 10), std::nullopt});
    }
    return r;
}

void RipristinaEstremoUnioneLegno(TUdf_Dati& d, int32_t asta, int32_t nodo)
{
    if (asta < 1 || asta > d.NumAste)
        return;
    // The model's end piece comes back at both ends of a beam that is not
    // of steel: the far end, trimmed by its own joint, keeps its piece.
    const auto& a = d.Asta(asta);
    const float in = a.ConIn, fi = a.ConFi;
    d.CancellaDeformazioneAste(asta, nodo);
    auto& b = d.Asta(asta);
    if (b.Noi != nodo)
        b.ConIn = in;
    if (b.Nof != nodo)
        b.ConFi = fi;
}

bool AssegnaEstremiUnioniLegnoConservate(TUdf_Dati& d, const std::filesystem::path& cartellaLavoro)
{
    std::error_code ec;
    // Designs dropped by a change of the model trim nothing any more.
    if (cartellaLavoro.empty() || !std::filesystem::exists(prg::FileDatiProgettistaLegno(cartellaLavoro), ec) ||
        std::filesystem::exists(nubrel::FileUnioniLegnoAnnullate(cartellaLavoro), ec))
        return false;
    std::vector<prg::TDatiUnioneLegno> v;
    std::string errore;
    if (!prg::LeggiUnioniLegno(cartellaLavoro, v, errore))
        return false;
    const auto pos = PosizioniUnioniLegno(d);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& u = v[i];
        if (u.TipoUnione <= 0 || u.LatoSupporto || u.Controvento > 0)
            continue;
        // Its support's side and its braces' groups follow it.
        std::vector<int32_t> controventi;
        for (std::size_t j = i + 1; j < v.size() && (v[j].LatoSupporto || v[j].Controvento > 0); ++j)
            if (v[j].Controvento > 0)
                controventi.push_back(v[j].Controvento);
        const auto k = static_cast<TEnumUnioni>(u.TipoUnione);
        const auto p = std::find_if(pos.begin(), pos.end(), [&](const auto& x) {
            return x.Identificativo == u.Identificativo && std::find(x.Tipi.begin(), x.Tipi.end(), k) != x.Tipi.end();
        });
        if (p != pos.end())
            AssegnaEstremiUnioneLegno(d, *p, k, controventi);
    }
    return true;
}

void AssegnaEstremiUnioneLegno(TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k,
                               const std::vector<int32_t>& controventi)
{
    // The splice's two ends are the lower-numbered beam's row's to write.
    if (k == UNI_UdfLE_13 && p.Supporto >= 1 && p.Supporto < p.Asta)
        return;
    const auto estremi = EstremiUnioneLegno(d, p, k, controventi);
    // The ends as the model gives them first: a kind that trims less (or
    // nothing) leaves no end piece of an earlier kind behind.
    std::vector<int32_t> aste{p.Asta};
    for (const auto& e : estremi)
        if (std::find(aste.begin(), aste.end(), e.Asta) == aste.end())
            aste.push_back(e.Asta);
    for (int32_t a : aste)
        RipristinaEstremoUnioneLegno(d, a, p.Nodo);
    for (const auto& e : estremi) {
        d.AssegnaConcio(e.Asta, p.Nodo, e.Concio);
        if (e.Taglio)
            d.AssegnaTaglioV(e.Asta, p.Nodo, *e.Taglio, false);
    }
}

} // namespace udf
