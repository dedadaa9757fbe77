// The choosers' decisions as engine code: what each window would show on
// opening, and the kind the recognition of possible joints reads from it
// when no window is shown.
#include "modules/udf/UDF_Scelte.h"

#include <algorithm>

#include "modules/udf/UDF_DefUnioni.h"
#include "platform/vantor/Controlli.h"

namespace udf {

namespace {

// The kind chooser holds at most 50 kinds.
constexpr std::size_t MaxCodici = 50;

// Copies the offered kinds in their order but without UNI_none, so a position in the result can
// differ from the one in `Casi`. Repeated kinds are kept and counted, and a 51st kind raises the
// range error before it is stored.
TUdf_Dati_ElencoUnioniAmmissibili Carica(const TUdf_Dati_ElencoUnioniAmmissibili& Casi)
{
    TUdf_Dati_ElencoUnioniAmmissibili v;
    for (TEnumUnioni k : Casi) {
        if (k == UNI_none)
            continue;
        if (v.size() == MaxCodici)
            vantor::LanciaRangeError(static_cast<long long>(MaxCodici) + 1, 1, static_cast<long long>(MaxCodici));
        v.push_back(k);
    }
    return v;
}

bool Contiene(const TUdf_Dati_ElencoUnioniAmmissibili& v, TEnumUnioni k)
{
    return std::find(v.begin(), v.end(), k) != v.end();
}

// A beam entry's member, by its position in `Selez.Trv` (0 none).
const TUdf_Dati_Asta* Membro(const TUdf_Dati& d, uint8_t pos)
{
    return pos == 0 ? nullptr : &d.Asta(d.Selez.Trv.Elem[pos].Num);
}

} // namespace

// Precedence is fixed: the source joint's kind, then the window's answer, then the previous
// choice, then the first kind of the list. Without a window an empty list gives UNI_none.
TEnumUnioni SceltaUnione(TUdf_Dati& d, const TUdf_Dati_ElencoUnioniAmmissibili& Casi, uint8_t SceltaPrecedente,
                         bool FlagSceltaManuale, int32_t NumElemSorg)
{
    const auto elenco = Carica(Casi);
    // A copied joint keeps its kind wherever that kind is admissible.
    if (NumElemSorg > 0) {
        const int32_t s = d.PrimaUnione(NumElemSorg);
        // The source element may have no joint (negative index) or one whose kind is not
        // admissible here; either way the choice goes on below as if nothing had been copied.
        if (s >= 0) {
            const TEnumUnioni k = d.Unione(d.Nodo(NumElemSorg).VetUnioni[s].Ind).EnumUnione;
            if (Contiene(elenco, k))
                return k;
        }
    }
    // SceltaPrecedente counts from 1 in the filtered list: with A, UNI_none, B offered, 2 means B
    // and 3 is out of range. A value out of range counts as no previous choice.
    const bool precedente = SceltaPrecedente >= 1 && SceltaPrecedente <= elenco.size();
    if (FlagSceltaManuale && d.Finestre != nullptr) {
        const TEnumUnioni k = d.Finestre->SceltaUnione(elenco, SceltaPrecedente);
        // UNI_none from the window falls back on the previous choice, never on the first kind of
        // the list. Any other answer is returned without a check against the list.
        if (k == UNI_none)
            return precedente ? elenco[SceltaPrecedente - 1u] : UNI_none;
        return k;
    }
    if (elenco.empty())
        return UNI_none;
    return elenco[precedente ? SceltaPrecedente - 1u : 0];
}

// ---------------------------------------------------------------------------
// Beams without a column.

void TSceltaSoloTravi::Apri(TUdf_Dati& d, int32_t NumElem)
{
    // The steps build on each other: the reference angle sorts the beams onto the four sides, the
    // sides decide the principal direction, and the direction decides the list of kinds.
    d.NumElemCorr = NumElem;
    const auto& trv = d.Selez.Trv;
    // The reference direction.
    bool trovata = false;
    // Takes the first pair whose earlier entry has a positive group number above the later one's;
    // that earlier entry gives the direction.
    for (int i = 1; i < trv.Num && !trovata; ++i)
        for (int j = i + 1; j <= trv.Num && !trovata; ++j) {
            const int32_t gi = d.Asta(trv.Elem[i].Num).Gruppo, gj = d.Asta(trv.Elem[j].Num).Gruppo;
            if (gi > 0 && gi > gj) {
                const float r = trv.Elem[i].Roll;
                // A roll on either axis becomes 90, so 180 gives 90 while 30 stays 30. The
                // comparison is exact: 89.9 is kept as it is.
                RollP = (r == 0 || r == 90 || r == 180 || r == 270) ? 90 : r;
                trovata = true;
            }
        }
    const auto qualcuna = [&](std::initializer_list<float> ang) {
        for (int i = 1; i <= trv.Num; ++i)
            for (float a : ang)
                if (trv.Elem[i].Roll == a)
                    return true;
        return false;
    };
    // Without such a pair, 90 wins when beams lie on both axes. Only when no beam lies exactly on
    // an axis does the first one give the angle, so rolls of 30 and 120 give 30.
    if (!trovata) {
        if (qualcuna({90, 270}))
            RollP = 90;
        else if (qualcuna({0, 360, 180}))
            RollP = 0;
        else
            RollP = trv.Num >= 1 ? trv.Elem[1].Roll : 0;
    }
    d.Identifica_Travi_Su_Pilastro(RollP, AstaVert1, AstaVert2, AstaOriz1, AstaOriz2, 60);

    // The principal pair.
    const auto arcareccio = [&](uint8_t p) { return p > 0 && Membro(d, p)->TipoElemMetallico == 1; };
    const auto gruppo = [&](uint8_t p) { return p > 0 ? Membro(d, p)->Gruppo : 0; };
    const auto altezza = [&](uint8_t p) { return p > 0 ? d.Tipo(Membro(d, p)->Tip).Prof.H : 0.0f; };
    const auto tipo = [&](uint8_t p) { return p > 0 ? Membro(d, p)->Tip : 0; };
    const auto cls = [&](uint8_t p) { return p > 0 && d.Tipo(Membro(d, p)->Tip).Mater == 0; };
    const bool v1 = AstaVert1 > 0, v2 = AstaVert2 > 0, o1 = AstaOriz1 > 0, o2 = AstaOriz2 > 0;
    const bool vert = v1 || v2, oriz = o1 || o2;
    // A missing beam has height 0 and so does not stop a rule: against a height of 300, a lone
    // beam of 200 passes and one of 400 fails.
    const auto nonPiuAlte = [&](uint8_t a, uint8_t b, float h) { return altezza(a) <= h && altezza(b) <= h; };
    struct TRegola {
        bool vale, vert, blocca;
    };
    // The first row that holds decides, so the order is the priority: crossing beams with
    // TipoElemMetallico 1, then groups, then equal types and heights, and material code 0 last. If
    // the vertical pair shares group 2 and the horizontal pair group 5, both group rows hold and
    // the vertical one wins. The rows that lock the direction all stand before those that leave it
    // free.
    const TRegola regole[] = {
        {vert && arcareccio(AstaOriz1), true, true},
        {vert && arcareccio(AstaOriz2), true, true},
        {oriz && arcareccio(AstaVert1), false, true},
        {oriz && arcareccio(AstaVert2), false, true},
        {v1 && v2 && gruppo(AstaVert1) > 0 && gruppo(AstaVert1) == gruppo(AstaVert2), true, true},
        {o1 && o2 && gruppo(AstaOriz1) > 0 && gruppo(AstaOriz1) == gruppo(AstaOriz2), false, true},
        {v1 && !v2 && gruppo(AstaVert1) > 0 && gruppo(AstaOriz1) == 0 && gruppo(AstaOriz2) == 0, true, true},
        {v2 && !v1 && gruppo(AstaVert2) > 0 && gruppo(AstaOriz1) == 0 && gruppo(AstaOriz2) == 0, true, true},
        {o1 && !o2 && gruppo(AstaOriz1) > 0 && gruppo(AstaVert1) == 0 && gruppo(AstaVert2) == 0, false, true},
        {o2 && !o1 && gruppo(AstaOriz2) > 0 && gruppo(AstaVert1) == 0 && gruppo(AstaVert2) == 0, false, true},
        {v1 && v2 && tipo(AstaVert1) == tipo(AstaVert2) && nonPiuAlte(AstaOriz1, AstaOriz2, altezza(AstaVert1)),
         true, false},
        {o1 && o2 && tipo(AstaOriz1) == tipo(AstaOriz2) && nonPiuAlte(AstaVert1, AstaVert2, altezza(AstaOriz1)),
         false, false},
        {o1 && !o2 && nonPiuAlte(AstaVert1, AstaVert2, altezza(AstaOriz1)), false, false},
        {o2 && !o1 && nonPiuAlte(AstaVert1, AstaVert2, altezza(AstaOriz2)), false, false},
        {o1 && !o2 && cls(AstaOriz1), false, false},
        {o2 && !o1 && cls(AstaOriz2), false, false},
        {o1 && o2 && cls(AstaOriz1) && cls(AstaOriz2), false, false},
    };
    // Stands when no row holds: vertical as soon as it has one beam.
    DirezVert = vert;
    BloccaCambioDirezione = false;
    for (const auto& r : regole)
        if (r.vale) {
            DirezVert = r.vert;
            BloccaCambioDirezione = r.blocca;
            break;
        }
    AggiornaScelta(d);
}

void TSceltaSoloTravi::AggiornaScelta(const TUdf_Dati& d)
{
    // A direction without beams cannot be the principal one. When both are empty the second test
    // has the last word and DirezVert ends false.
    if (AstaOriz1 == 0 && AstaOriz2 == 0)
        DirezVert = true;
    if (AstaVert1 == 0 && AstaVert2 == 0)
        DirezVert = false;
    TravPri1 = DirezVert ? AstaVert1 : AstaOriz1;
    TravPri2 = DirezVert ? AstaVert2 : AstaOriz2;
    TravSec1 = DirezVert ? AstaOriz1 : AstaVert1;
    TravSec2 = DirezVert ? AstaOriz2 : AstaVert2;
    // Moves the only beam of a pair to the first place, so positions 0 and 4 become 4 and 0. The
    // Asta fields keep the real sides, which lets this method run again after DirezVert changes.
    if (TravPri1 == 0 && TravPri2 != 0)
        std::swap(TravPri1, TravPri2);
    if (TravSec1 == 0 && TravSec2 != 0)
        std::swap(TravSec1, TravSec2);
    Elenco.clear();
    const int n = d.NumElemCorr;
    for (TEnumUnioni k : {UNI_UdfTM_06, UNI_UdfTM_07, UNI_UdfTM_08, UNI_UdfTM_09, UNI_UdfTM_22})
        d.AggiungiCasoSeAmmissibile(Elenco, k, n, TravPri1, TravPri2, TravSec1, TravSec2, 0, 0, 0, 0);
    // These three kinds take the pairs the other way round, secondary beams first; in the loops
    // before or after they would be tested with the roles exchanged.
    for (TEnumUnioni k : {UNI_UdfTM_33, UNI_UdfTM_35, UNI_UdfTM_37})
        d.AggiungiCasoSeAmmissibile(Elenco, k, n, TravSec1, TravSec2, TravPri1, TravPri2, 0, 0, 0, 0);
    for (TEnumUnioni k : {UNI_UdfLE_03, UNI_UdfLE_05, UNI_UdfLE_07, UNI_UdfLE_10, UNI_UdfLE_12, UNI_UdfLE_13,
                          UNI_UdfLE_20, UNI_UdfLE_23, UNI_UdfLE_24})
        d.AggiungiCasoSeAmmissibile(Elenco, k, n, TravPri1, TravPri2, TravSec1, TravSec2, 0, 0, 0, 0);
    // The kind chooser is active only with beams on two sides at least.
    const int lati = (AstaVert1 > 0) + (AstaVert2 > 0) + (AstaOriz1 > 0) + (AstaOriz2 > 0);
    if (lati < 2)
        Elenco.clear();
}

// With both flags false the answer is the first kind and no window is asked. Either flag needs a
// window, and without one the result is UNI_none even if the list holds kinds.
TEnumUnioni SceltaSoloTravi(TUdf_Dati& d, int32_t NumElem, int32_t NumElemSorg, bool FlagSceltaManuale,
                            bool FlagCalcolaCaso, bool CalcoloCompletoRipristino)
{
    TSceltaSoloTravi s;
    s.Apri(d, NumElem);
    if (!FlagSceltaManuale && !FlagCalcolaCaso)
        return s.Prima();
    if (d.Finestre == nullptr)
        return UNI_none;
    return d.Finestre->SceltaSoloTravi(d, s, NumElemSorg, FlagSceltaManuale, CalcoloCompletoRipristino);
}

// ---------------------------------------------------------------------------
// Beams on a column or a wall.

namespace {

// One kind with the sides that may offer it: front, back, right and left. `siSoloSenzaDestra`
// withdraws it from the left side while a right beam is in use.
struct TRigaColonna {
    TEnumUnioni k;
    bool av, di, de, si;
    uint8_t controventi; // 0 all four, 1 the side's own only on the flange sides, 2 none
    bool siSoloSenzaDestra;
};

// The column kinds in offer order; every side takes the rows it is marked in.
constexpr TRigaColonna RigheColonna[] = {
    {UNI_UdfTM_17, false, false, true, true, 0, true},   {UNI_UdfTM_11, false, false, true, true, 0, true},
    {UNI_UdfTM_24, false, false, true, true, 0, true},   {UNI_UdfTM_29, false, false, true, true, 0, true},
    {UNI_UdfTM_31, false, false, true, true, 0, true},   {UNI_UdfTM_12, true, false, false, false, 0, false},
    {UNI_UdfTM_10, true, true, false, false, 0, false},  {UNI_UdfTM_14, true, true, false, false, 0, false},
    {UNI_UdfTM_28, true, true, false, false, 0, false},  {UNI_UdfTM_30, true, true, false, false, 0, false},
    {UNI_UdfTM_32, true, true, true, true, 1, false},    {UNI_UdfTM_19, false, false, true, false, 0, false},
    {UNI_UdfTM_13, false, false, true, false, 0, false}, {UNI_UdfTM_26, false, false, true, false, 0, false},
    {UNI_UdfTM_36, false, false, true, true, 0, false},  {UNI_UdfTM_18, true, false, false, false, 0, false},
    {UNI_UdfTM_16, true, true, false, false, 0, false},  {UNI_UdfTM_15, true, true, false, false, 0, false},
    {UNI_UdfTM_25, true, false, false, false, 0, false}, {UNI_UdfTM_23, true, true, false, false, 0, false},
    {UNI_UdfTM_27, true, true, false, false, 0, false},  {UNI_UdfTM_33, true, true, true, true, 0, false},
    {UNI_UdfTM_34, true, true, true, true, 0, false},    {UNI_UdfTM_21, true, true, true, true, 0, false},
    {UNI_UdfTM_37, true, true, true, true, 0, false},    {UNI_UdfLE_01, true, true, true, true, 0, false},
    {UNI_UdfLE_02, true, true, true, true, 0, false},    {UNI_UdfLE_04, true, true, true, true, 2, false},
    {UNI_UdfLE_06, true, true, true, true, 2, false},    {UNI_UdfLE_09, true, true, true, true, 2, false},
    {UNI_UdfLE_11, true, true, true, true, 2, false},    {UNI_UdfLE_14, true, true, true, true, 0, false},
    {UNI_UdfLE_16, true, true, true, true, 0, false},    {UNI_UdfLE_19, true, true, true, true, 0, false},
    {UNI_UdfLE_22, true, true, true, true, 0, false},    {UNI_UdfLE_25, true, true, false, false, 0, false},
    {UNI_UdfLE_26, true, true, true, true, 0, false},
};

TLatiUnione Opposto(TLatiUnione s)
{
    switch (s) {
    case LU_Avanti: return LU_Dietro;
    case LU_Dietro: return LU_Avanti;
    case LU_Destra: return LU_Sinistra;
    default: return LU_Destra;
    }
}

bool SeAla(TLatiUnione s) { return s == LU_Avanti || s == LU_Dietro; }

} // namespace

void TSceltaSuColonna::Apri(TUdf_Dati& d, int32_t NumElem)
{
    // Fills the four sides from the selection, then leaves the lists to AggiornaLati. The old
    // positions and bracing are zeroed first, because the bracing step writes nothing for a pair
    // without beams.
    d.NumElemCorr = NumElem;
    TraContIdAli.fill(0);
    TraContIdAni.fill(0);
    AstaAla1 = AstaAla2 = AstaAni1 = AstaAni2 = 0;
    auto& sel = d.Selez;
    if (sel.Pil.Num > 0) {
        RollP = d.CalcolaAngoloPilastro(1);
        d.Identifica_Travi_Su_Pilastro(RollP, AstaAla1, AstaAla2, AstaAni1, AstaAni2, 45);
    } else {
        // Without a column, each wall's roll plus 90 is tried until the beams can be placed. The
        // roll that worked is copied into the first wall entry; if none works, RollP keeps the
        // last angle tried.
        for (int i = 1; i <= sel.Par.Num; ++i) {
            RollP = sel.Par.Elem[i].Roll + 90;
            if (d.Identifica_Travi_Su_Pilastro(RollP, AstaAla1, AstaAla2, AstaAni1, AstaAni2, 1)) {
                sel.Par.Elem[1].Roll = sel.Par.Elem[i].Roll;
                break;
            }
        }
    }
    const auto controventi = [&](uint8_t primo, uint8_t secondo, std::array<uint8_t, 5>& t) {
        if (primo > 0) {
            TUdf_Dati::IdentificaControventi(primo, sel.Trv, sel.Ctv, t);
        } else if (secondo > 0) {
            TUdf_Dati::IdentificaControventi(secondo, sel.Trv, sel.Ctv, t);
            // The only beam was identified as if it were the first, so its bracing sits in slots 1
            // and 2 and is mirrored to 4 and 3. Slots holding 5 and 6 end as 0, 0, 6, 5. The
            // copies must come before the zeros.
            t[3] = t[2], t[4] = t[1], t[1] = 0, t[2] = 0;
        }
    };
    controventi(AstaAla1, AstaAla2, TraContIdAli);
    controventi(AstaAni1, AstaAni2, TraContIdAni);
    const auto imposta = [&](TLatiUnione s, uint8_t trave, uint8_t inf, uint8_t sup) {
        auto& l = Lati[s];
        l = {};
        l.Asta.Num = trave;
        l.CtvInf.Num = inf;
        l.CtvSup.Num = sup;
    };
    imposta(LU_Avanti, AstaAla1, TraContIdAli[1], TraContIdAli[2]);
    imposta(LU_Dietro, AstaAla2, TraContIdAli[4], TraContIdAli[3]);
    imposta(LU_Destra, AstaAni1, TraContIdAni[1], TraContIdAni[2]);
    imposta(LU_Sinistra, AstaAni2, TraContIdAni[4], TraContIdAni[3]);
    AggiornaLati(d);
}

// Recomputes the working positions from Lati, where Num survives when Ign is set, so an ignored
// beam can be taken up again by clearing Ign and calling this once more.
void TSceltaSuColonna::AggiornaLati(const TUdf_Dati& d)
{
    const auto tenuta = [](const TSceltaLato_Asta& a) -> uint8_t { return a.Ign ? 0 : a.Num; };
    const auto& av = Lati[LU_Avanti];
    const auto& di = Lati[LU_Dietro];
    const auto& de = Lati[LU_Destra];
    const auto& si = Lati[LU_Sinistra];
    AstaAla1 = tenuta(av.Asta), AstaAla2 = tenuta(di.Asta);
    AstaAni1 = tenuta(de.Asta), AstaAni2 = tenuta(si.Asta);
    // Bracing counts only together with its beam: with the front beam ignored, slots 1 and 2
    // become 0 even if the braces themselves are not ignored.
    TraContIdAli[1] = AstaAla1 ? tenuta(av.CtvInf) : 0, TraContIdAli[2] = AstaAla1 ? tenuta(av.CtvSup) : 0;
    TraContIdAli[4] = AstaAla2 ? tenuta(di.CtvInf) : 0, TraContIdAli[3] = AstaAla2 ? tenuta(di.CtvSup) : 0;
    TraContIdAni[1] = AstaAni1 ? tenuta(de.CtvInf) : 0, TraContIdAni[2] = AstaAni1 ? tenuta(de.CtvSup) : 0;
    TraContIdAni[4] = AstaAni2 ? tenuta(si.CtvInf) : 0, TraContIdAni[3] = AstaAni2 ? tenuta(si.CtvSup) : 0;
    // All four lists are emptied before any is rebuilt, because building one side looks at the
    // current kind of the others; a leftover list would shut kinds out of a side.
    for (int s = LU_Avanti; s <= LU_Sinistra; ++s) {
        Lati[static_cast<std::size_t>(s)].Elenco.clear();
        Lati[static_cast<std::size_t>(s)].Scelta = 0;
    }
    // The order matters: the front side finds the other lists empty and is not limited by them,
    // while each later side adapts to those already built.
    for (TLatiUnione s : {LU_Avanti, LU_Dietro, LU_Destra, LU_Sinistra})
        AggiornaElencoLato(d, s);
}

bool TSceltaSuColonna::SceltaEntrambiLati(TLatiUnione s) const
{
    const auto& l = Lati[s];
    // The empty test comes first, so that Corrente is asked only when there is a kind to return.
    return !l.Elenco.empty() && DefUnione(l.Corrente()).EntrambiLati;
}

// Rebuilds one side's list and resets its choice and calculation state. The side either joins the
// beams of the perpendicular pair or, failing that, goes through the column table.
void TSceltaSuColonna::AggiornaElencoLato(const TUdf_Dati& d, TLatiUnione s)
{
    auto& lato = Lati[s];
    lato.Elenco.clear();
    lato.Scelta = 0;
    lato.Asta.Calc = lato.CtvInf.Calc = lato.CtvSup.Calc = false;
    lato.StatoUnione = 0;
    const TLatiUnione o = Opposto(s);
    const auto trave = [&](TLatiUnione l) -> uint8_t {
        switch (l) {
        case LU_Avanti: return AstaAla1;
        case LU_Dietro: return AstaAla2;
        case LU_Destra: return AstaAni1;
        default: return AstaAni2;
        }
    };
    const uint8_t propria = trave(s), opposta = trave(o);
    // Nothing is offered without a beam, or when the opposite side's current kind already covers
    // both sides. The list then stays empty, which is how the other sides see that this one has no
    // kind.
    if (propria == 0 || SceltaEntrambiLati(o))
        return;
    const TLatiUnione p1 = SeAla(s) ? LU_Destra : LU_Avanti, p2 = SeAla(s) ? LU_Sinistra : LU_Dietro;
    const auto livello = [&](uint8_t t) { return d.Asta(d.Selez.Trv.Elem[t].Num).NiPosZ; };
    // True when beam `h` exists and those present among `b1` and `b2` have exactly its NiPosZ.
    // Missing ones are passed over; 3.0 against 3.01 is already a different level.
    const auto stessoLivello = [&](uint8_t h, uint8_t b1, uint8_t b2) {
        if (h == 0)
            return false;
        const float z = livello(h);
        if ((b1 > 0 && livello(b1) != z) || (b2 > 0 && livello(b2) != z))
            return false;
        return !(b1 > 0 && b2 > 0 && livello(b1) != livello(b2));
    };
    const auto inTesta = [&](TLatiUnione p) {
        const auto& l = Lati[p];
        return !l.Elenco.empty() && DefUnione(l.Corrente()).InTesta && stessoLivello(trave(p), propria, opposta);
    };
    const int n = d.NumElemCorr;
    // One perpendicular side with such a kind is enough. The perpendicular beams then take the
    // places that the table below gives to the column, and the table is not used at all.
    if (inTesta(p1) || inTesta(p2)) {
        const bool secondo = s == LU_Dietro || s == LU_Sinistra;
        const uint8_t primoOpposto = secondo ? trave(o) : 0;
        for (TEnumUnioni k : {UNI_UdfTM_22, UNI_UdfTM_08, UNI_UdfTM_09, UNI_UdfTM_35, UNI_UdfLE_03, UNI_UdfLE_05,
                              UNI_UdfLE_23}) {
            // The second side of a pair leaves out these two kinds while the opposite beam is in
            // use; if that beam is missing or ignored, it offers them itself.
            if (secondo && (k == UNI_UdfTM_08 || k == UNI_UdfTM_09) && primoOpposto != 0)
                continue;
            d.AggiungiCasoSeAmmissibile(lato.Elenco, k, n, trave(p1), trave(p2), propria, opposta, 0, 0, 0, 0);
        }
        return;
    }
    // The pair's bracing: the side's own lower and upper, the opposite's upper and lower.
    const auto& t = SeAla(s) ? TraContIdAli : TraContIdAni;
    const bool primo = s == LU_Avanti || s == LU_Destra;
    // The slots run from the first side's lower brace through its upper to the second side's upper
    // and lower. For the back side, own lower and upper are therefore slots 4 and 3, and the
    // opposite upper and lower are 2 and 1.
    const uint8_t propInf = primo ? t[1] : t[4], propSup = primo ? t[2] : t[3];
    const uint8_t oppSup = primo ? t[3] : t[2], oppInf = primo ? t[4] : t[1];
    const auto pil2 = static_cast<uint8_t>(d.Selez.Pil.Num);
    for (const auto& r : RigheColonna) {
        const bool offerta = s == LU_Avanti ? r.av : s == LU_Dietro ? r.di : s == LU_Destra ? r.de : r.si;
        if (!offerta || (s == LU_Sinistra && r.siSoloSenzaDestra && AstaAni1 != 0))
            continue;
        uint8_t c1 = propInf, c2 = propSup, c3 = oppSup, c4 = oppInf;
        // Value 1 drops the opposite braces on the front and back sides only; right and left still
        // pass all four. Value 2 drops all four on every side.
        if (r.controventi == 2 || (r.controventi == 1 && SeAla(s)))
            c3 = c4 = 0;
        if (r.controventi == 2)
            c1 = c2 = 0;
        d.AggiungiCasoSeAmmissibile(lato.Elenco, r.k, n, 1, pil2, propria, opposta, c1, c2, c3, c4);
    }
}

// Sides are asked in the order front, back, right, left, and the first with a non-empty list gives
// its current kind, so a kind on the right is returned only if front and back have none.
TEnumUnioni TSceltaSuColonna::Prima() const
{
    for (TLatiUnione s : {LU_Avanti, LU_Dietro, LU_Destra, LU_Sinistra})
        if (!Lati[s].Elenco.empty())
            return Lati[s].Corrente();
    return UNI_none;
}

TEnumUnioni SceltaSuColonna(TUdf_Dati& d, int32_t NumElem, int32_t NumElemSorg, bool FlagSceltaManuale,
                            bool FlagCalcolaCaso, bool CalcoloCompletoRipristino)
{
    TSceltaSuColonna s;
    s.Apri(d, NumElem);
    // Only FlagCalcolaCaso decides whether a window is used; FlagSceltaManuale is just handed on
    // to it. With that flag set the return value is UNI_none, window or not, so callers that want
    // a kind must leave it false.
    if (!FlagCalcolaCaso)
        return s.Prima();
    if (d.Finestre != nullptr)
        d.Finestre->SceltaSuColonna(d, s, NumElemSorg, FlagSceltaManuale, CalcoloCompletoRipristino);
    return UNI_none;
}

} // namespace udf
