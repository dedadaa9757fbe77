// The node selection: the members that meet at one node sorted by role
// (principal beams, bracing, columns, lattice members), their directions as
// seen from the node, and the angle predicates and searches that the
// choosers, the admission test and the joint routines read them with.
//
// Angles: `Roll` is the plan direction counter-clockwise from the x axis in
// [0, 360); `Alzo` the elevation, positive upwards; both rounded to a whole
// degree, halves to the even neighbour.
#include <cmath>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"

namespace udf {

namespace {

constexpr double kRad = 180.0 / 3.14159265358979323846;

// nearbyint follows the current floating-point rounding mode; under the default one 44.5 gives 44
// and 45.5 gives 46.
float Arrotonda(double g) { return static_cast<float>(std::nearbyint(g)); }

} // namespace

// A concrete beam is principal whatever its TipoElemMetallico, so one with value 3 satisfies this
// test and SeTraveTR as well; CercAsteNodo settles it by asking this one first.
bool TUdf_Dati::SeTravePrincipale(int32_t NumAsta) const
{
    const auto& a = Asta(NumAsta);
    return a.ElemTrave && (a.TipoElemMetallico == 0 || a.TipoElemMetallico == 1 || Tipo(a.Tip).Mater == 0);
}

// Only materials 2 and 3 qualify. A beam with TipoElemMetallico 2 and material 1 fits none of the
// three beam tests and is left out of the selection.
bool TUdf_Dati::SeTraveControvento(int32_t NumAsta) const
{
    const auto& a = Asta(NumAsta);
    const uint8_t m = Tipo(a.Tip).Mater;
    return a.ElemTrave && a.TipoElemMetallico == 2 && (m == 2 || m == 3);
}

bool TUdf_Dati::SeTraveTR(int32_t NumAsta) const
{
    const auto& a = Asta(NumAsta);
    return a.ElemTrave && a.TipoElemMetallico == 3;
}

// The caller must have set a.Num, a.Tip and a.Nfi, as the far point and the type are read through
// them. For a wall a.Num is not a bar number, so the end offsets and the axis rotation are
// skipped.
void TUdf_Dati::CalcolaAngoliAsta(bool FlagElemParete, int32_t NodoI, const vantor::TPoint3DS& NodoIn,
                                  TUdf_Dati_SelezElemento_Asta& a) const
{
    vantor::TPoint3DS p1 = NodoIn;
    const auto& f = Nodo(a.Nfi);
    vantor::TPoint3DS p2{f.x, f.Y, f.z};
    if (!FlagElemParete) {
        const auto& m = Asta(a.Num);
        // The offsets belong to the bar's own ends, so they swap places when the bar is seen from
        // its final node. Only the vertical offsets count towards the angles.
        if (NodoI == m.Noi) {
            p1.Z += m.NiPosZ;
            p2.Z += m.NfPosZ;
        } else {
            p1.Z += m.NfPosZ;
            p2.Z += m.NiPosZ;
        }
    }
    const double dx = p2.X - p1.X, dy = p2.Y - p1.Y, dz = p2.Z - p1.Z;
    a.Alzo = Arrotonda(std::atan2(dz, std::hypot(dx, dy)) * kRad);
    // Rounding comes before the reduction to a turn: -0.3 becomes 0, whereas reducing first would
    // give 359.7, which rounds to 360 and falls outside the range. A vertical member has no plan
    // direction and gets 0.
    a.Roll = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(Arrotonda(std::atan2(dy, dx) * kRad)));
    if (FlagElemParete || a.Tip < 1) {
        a.RotAsse = 0;
    } else {
        const float ang = Tipo(a.Tip).Ang;
        // Seen from the other end the same rotation about the axis has the opposite sign: a type
        // angle of 30 is read as 30 from Noi and -30 from Nof.
        a.RotAsse = NodoI == Asta(a.Num).Nof ? -ang : ang;
    }
}

TUdf_Dati_SelezElemento_Asta TUdf_Dati::CopiaDatiAsta(int32_t NumNodo, int32_t NumAsta, bool ElemTrave) const
{
    const auto& m = Asta(NumAsta);
    TUdf_Dati_SelezElemento_Asta a;
    a.Num = NumAsta;
    a.Tip = static_cast<int16_t>(m.Tip);
    a.Nfi = m.Noi == NumNodo ? m.Nof : m.Noi;
    if (ElemTrave) {
        const auto& n = Nodo(NumNodo);
        CalcolaAngoliAsta(false, NumNodo, {n.x, n.Y, n.z}, a);
    } else {
        // A column gets elevation 90 even when it goes down from the node, so up or down must be
        // told from the height of Nfi. The rotation uses the initial node's angle from either end
        // and is not reduced to a turn.
        a.Alzo = 90;
        a.Roll = 0;
        a.RotAsse = Nodo(m.Noi).Ang + 90 + Tipo(m.Tip).Ang;
    }
    a.AmpSoll = NumNodo == m.Noi ? m.AmpSollEi : m.AmpSollEf;
    a.Usata = false;
    return a;
}

// Fills the caller's Sel and leaves Selez alone unless that is what is passed. Members enter in
// ascending number, so positions are repeatable, and later code refers to members by these
// positions. The parameter Nodo hides the method of that name, hence this->Nodo.
void TUdf_Dati::CercAsteNodo(int32_t Nodo, TUdf_Dati_SelezElementi& Sel) const
{
    Sel = {};
    for (int32_t i = 1; i <= NumAste; ++i) {
        const auto& a = Aste[static_cast<std::size_t>(i)];
        // The type number is tested before Tipo is called with it, so bars without a type are
        // dropped first.
        if (a.AstaSost || (a.Noi != Nodo && a.Nof != Nodo) || a.Tip < 1 || Tipo(a.Tip).Forma == 'G')
            continue;
        if (SeTravePrincipale(i))
            Sel.Trv.Aggiungi(CopiaDatiAsta(Nodo, i, true));
        else if (SeTraveControvento(i))
            Sel.Ctv.Aggiungi(CopiaDatiAsta(Nodo, i, true));
        else if (SeTraveTR(i))
            Sel.Ttr.Aggiungi(CopiaDatiAsta(Nodo, i, true));
        else if (!a.ElemTrave)
            Sel.Pil.Aggiungi(CopiaDatiAsta(Nodo, i, false));
    }
    // Of two columns the lower one comes first.
    if (Sel.Pil.Num == 2 && this->Nodo(Sel.Pil.Elem[2].Nfi).z < this->Nodo(Sel.Pil.Elem[1].Nfi).z)
        std::swap(Sel.Pil.Elem[1], Sel.Pil.Elem[2]);
    // The walls of the storey that end on the node's grid line.
    if (InputMovra == nullptr)
        return;
    const auto& n = this->Nodo(Nodo);
    const auto& muri = InputMovra->Muri;
    for (int w = 1; w <= muri.numElementi(n.Piano); ++w) {
        const auto m = muri.getMuro(w, n.Piano);
        if (m.Filo1 != n.Num_Filo && m.Filo2 != n.Num_Filo)
            continue;
        TUdf_Dati_SelezElemento_Asta e;
        // Here Num is the wall's index within the storey, not a bar number, and must not be passed
        // to Asta. This is why the loops that load forces leave Par out.
        e.Num = w;
        e.Tip = 0;
        e.Nfi = InputMovra->GestioneNodi.getIdGlobale(n.Piano, m.Filo1 == n.Num_Filo ? m.Filo2 : m.Filo1);
        CalcolaAngoliAsta(true, Nodo, {n.x, n.Y, n.z}, e);
        Sel.Par.Aggiungi(e);
    }
}

void TUdf_Dati::CercAsteNodo_ElaboraSollecitazioni(int32_t Nodo, bool FlagCompletoRipristino)
{
    Selez.Trv.Num = 0;
    if (Nodo <= 0)
        return;
    CercAsteNodo(Nodo, Selez);
    for (auto* l : {&Selez.Pil, &Selez.Trv, &Selez.Ctv, &Selez.Ttr})
        for (int i = 1; i <= l->Num; ++i)
            CaricaSollecitazioniAsta(Nodo, l->Elem[i], false, FlagCompletoRipristino);
}

// The const counterpart of CercAsteNodo_ElaboraSollecitazioni: the envelope forces go into the
// caller's Sel, with the amplification taken from the bar end that lies at the node.
void TUdf_Dati::SollecitazioniNodo(int32_t Nodo, TUdf_Dati_SelezElementi& Sel,
                                   corlin::TPreparaDatiInviluppo* Inviluppo, uint8_t Tipo) const
{
    Sel.Trv.Num = 0;
    if (Nodo <= 0)
        return;
    CercAsteNodo(Nodo, Sel);
    for (auto* l : {&Sel.Pil, &Sel.Trv, &Sel.Ctv, &Sel.Ttr})
        for (int i = 1; i <= l->Num; ++i) {
            auto& s = l->Elem[i];
            const auto& a = Asta(s.Num);
            s.Soll = InviluppoAstaNodo(a, Nodo, Nodo == a.Noi ? a.AmpSollEi : a.AmpSollEf, Inviluppo, Tipo);
        }
}

// NumPil is a position in Selez.Pil, not a member number. With no columns every value raises the
// range error, which is also the state after the recognition has set Pil.Num to 0.
float TUdf_Dati::CalcolaAngoloPilastro(int32_t NumPil) const
{
    if (NumPil < 1 || NumPil > Selez.Pil.Num)
        vantor::LanciaRangeError(NumPil, 1, Selez.Pil.Num);
    return Selez.Pil.Elem[NumPil].RotAsse;
}

// Takes the shorter way round and expects both angles within one turn: for 350 and 10 the direct
// difference is 340, the other way gives 20, and 20 is returned.
float TUdf_Dati::DiffAngoli(float r1, float r2)
{
    return std::min(std::abs(r1 - r2), 360 - std::max(r1, r2) + std::min(r1, r2));
}

bool TUdf_Dati::SeRollUguale(float r1, float r2, float T) { return DiffAngoli(r1, r2) < T; }

// No wrap-around is needed, because the window is centred on 180: if d lies inside it, so does 360
// - d.
bool TUdf_Dati::SeRollOpposto(float r1, float r2, float T)
{
    const float d = std::abs(r1 - r2);
    return 180 - T < d && d < 180 + T;
}

bool TUdf_Dati::SeRollOrtho(float r1, float r2, float T)
{
    // The quarter turn is reduced because SeRollUguale needs angles within a turn: 300 becomes 390
    // and then 30. Testing both equal and opposite covers the two perpendicular directions.
    const float r = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(r2 + 90.0));
    return SeRollUguale(r1, r, T) || SeRollOpposto(r1, r, T);
}

bool TUdf_Dati::SeStessaRettaRoll(float r1, float r2, float T) { return SeRollUguale(r1, r2, T) || SeRollOpposto(r1, r2, T); }

bool TUdf_Dati::SeStessaRetta(float r1, float a1, float r2, float a2)
{
    // On one line the elevations cancel out, giving 0 for 20 and -20, or 360 when written as a
    // whole turn, as for 20 and 340.
    const float s = a1 + a2;
    return SeStessaRettaRoll(r1, r2, 1) && ((358 <= s && s <= 362) || (-2 <= s && s <= 2));
}

bool TUdf_Dati::SeStessaRetta(const TUdf_Dati_SelezElemento_Asta& a, const TUdf_Dati_SelezElemento_Asta& b)
{
    return SeStessaRetta(a.Roll, a.Alzo, b.Roll, b.Alzo);
}

// Stricter on elevation than SeStessaRetta: it must be the exact negative, so signed values are
// needed. Equal directions are accepted for vertical members, which both have Roll 0 with
// elevations 90 and -90.
bool TUdf_Dati::SeRettaOpposta(float r1, float a1, float r2, float a2)
{
    const float d = std::abs(r1 - r2);
    return ((178 < d && d < 182) || r1 + r2 == 0 || r1 == r2) && a1 == -a2;
}

bool TUdf_Dati::SeRettaOpposta(const TUdf_Dati_SelezElemento_Asta& a, const TUdf_Dati_SelezElemento_Asta& b)
{
    return SeRettaOpposta(a.Roll, a.Alzo, b.Roll, b.Alzo);
}

bool TUdf_Dati::SeRettaOrtho(float r1, float a1, float q1, float r2, float a2, float q2)
{
    const float b1 = a1 > 180 ? a1 - 360 : a1, b2 = a2 > 180 ? a2 - 360 : a2;
    const float d = std::abs(r1 - r2);
    if (!((88 < d && d < 92) || (268 < d && d < 272)))
        return false;
    // Each member's elevation must match the other's axis rotation, with the sign set by the side
    // it lies on. Level, unrotated beams at Roll 0 and 90 pass; rotating the first by 10 requires
    // the second to slope by about 10.
    const bool ok1 = vantor::Matematica::SeAstaADestra(r1, r2) ? std::abs(b1 + q2) < 2 : std::abs(b1 - q2) < 2;
    const bool ok2 = vantor::Matematica::SeAstaADestra(r2, r1) ? std::abs(b2 + q1) < 2 : std::abs(b2 - q1) < 2;
    return ok1 && ok2;
}

bool TUdf_Dati::SeRettaOrtho(const TUdf_Dati_SelezElemento_Asta& p, const TUdf_Dati_SelezElemento_Asta& s)
{
    return SeRettaOrtho(p.Roll, p.Alzo, p.RotAsse, s.Roll, s.Alzo, s.RotAsse);
}

bool TUdf_Dati::SeRettaOrtho(int NumAstaPri, int NumAstaSec) const
{
    return SeRettaOrtho(Selez.Trv.Elem[NumAstaPri], Selez.Trv.Elem[NumAstaSec]);
}

// Returns the first beam within tolerance, not the closest, and neither reads nor sets Usata. Zero
// means none was found.
uint8_t TUdf_Dati::CercaAstaAllineata(float Ang, float Toll) const
{
    const float a = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(Ang));
    for (int i = 1; i <= Selez.Trv.Num; ++i)
        if (SeRollUguale(Selez.Trv.Elem[i].Roll, a, Toll))
            return static_cast<uint8_t>(i);
    return 0;
}

// Picks the closest free beam and marks it as used, so a second call can give another answer.
// Seeking 0 with tolerance 10 among Rolls 5 and 358, the distances are 5 and 2 and the second
// wins; on a tie the earlier one stays.
uint8_t TUdf_Dati::CercaAstaPiuAllineata(float Ang, float Toll)
{
    const float a = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(Ang));
    int scelta = 0;
    float migliore = 0;
    for (int i = 1; i <= Selez.Trv.Num; ++i) {
        const auto& e = Selez.Trv.Elem[i];
        if (e.Usata)
            continue;
        const float d = DiffAngoli(e.Roll, a);
        if (d < Toll && (scelta == 0 || d < migliore)) {
            scelta = i;
            migliore = d;
        }
    }
    if (scelta > 0)
        Selez.Trv.Elem[scelta].Usata = true;
    return static_cast<uint8_t>(scelta);
}

bool TUdf_Dati::Identifica_Travi_Su_Pilastro(float RollP, uint8_t& AstaAla1, uint8_t& AstaAla2, uint8_t& AstaAni1,
                                             uint8_t& AstaAni2, float Toll)
{
    // The marks of an earlier search would hide beams from this one. As each search uses up its
    // beam, no beam gets two roles, and with wide tolerances the order matters: at tolerance 60
    // and RollP 0, a beam at Roll 50 goes to AstaAla1 although 90 is nearer.
    for (int i = 1; i <= Selez.Trv.Num; ++i)
        Selez.Trv.Elem[i].Usata = false;
    AstaAla1 = CercaAstaPiuAllineata(RollP, Toll);
    AstaAla2 = CercaAstaPiuAllineata(RollP + 180, Toll);
    AstaAni1 = CercaAstaPiuAllineata(RollP - 90, Toll);
    AstaAni2 = CercaAstaPiuAllineata(RollP + 90, Toll);
    return AstaAla1 > 0 || AstaAla2 > 0 || AstaAni1 > 0 || AstaAni2 > 0;
}

// Slots 1 to 4 hold positions in Ctv. A brace outside the vertical plane of the reference beam
// gets no slot, and of two braces fitting the same slot the later one remains. With TravPri1 0 all
// slots stay 0.
void TUdf_Dati::IdentificaControventi(uint8_t TravPri1, const TUdf_Dati_SelezElemento& Trv,
                                      const TUdf_Dati_SelezElemento& Ctv, std::array<uint8_t, 5>& s)
{
    s.fill(0);
    if (TravPri1 == 0)
        return;
    const float r = Trv.Elem[TravPri1].Roll;
    for (int i = 1; i <= Ctv.Num; ++i) {
        const auto& c = Ctv.Elem[i];
        // The elevation as a whole turn, [0, 360): a member leaving the
        // node downwards (its elevation below 0 here) lies beyond 90 and
        // takes the slot of the descending ones; read signed, it would take
        // the rising one's and overwrite a brace rising the same way.
        const float alzo = static_cast<float>(vantor::Matematica::RiportaAngoloIn360(c.Alzo));
        const auto k = static_cast<uint8_t>(i);
        if (SeRollUguale(r, c.Roll, 1) && alzo <= 90)
            s[2] = k;
        else if (SeRollOpposto(r, c.Roll, 1) && alzo <= 90)
            s[3] = k;
        else if (SeRollOpposto(r, c.Roll, 1) && alzo < 360)
            s[4] = k;
        else if (SeRollUguale(r, c.Roll, 1) && alzo < 360)
            s[1] = k;
    }
    // Slot 0 repeats the first filled slot in the order 1 to 4, so a zero there means that no
    // brace was placed.
    for (int k = 1; k <= 4 && s[0] == 0; ++k)
        s[0] = s[static_cast<std::size_t>(k)];
}

} // namespace udf
