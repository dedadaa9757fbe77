// The admission test: whether a joint kind is geometrically and
// structurally admissible at a node for the members assigned to its roles
// (principal members, secondary beams, the bracing of each secondary beam),
// on the node selection of the joint model. Angles with tolerance 5 degrees
// unless a row says otherwise; member forces in daN and daN*cm.
#include <cmath>
#include <initializer_list>

#include "modules/udf/UDF_DefUnioni.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra.h"

namespace udf {

namespace {

using TVoce = TUdf_Dati_SelezElemento_Asta;

// A plain linear search. An empty list gives false, so a shape test without shapes refuses
// whatever it is given.
bool In(int v, std::initializer_list<int> l)
{
    for (int x : l)
        if (x == v)
            return true;
    return false;
}

// Material 2 with no compound-section number. Groups A, B and C build on it, so a compound member
// belongs to none of them, though it can still pass as bracing.
bool SeAcciaioSemplice(const TUdf_Dati_DimenTipo& t) { return t.Mater == 2 && t.NumSezComp == 0; }
bool SeProfiloGruppoA(const TUdf_Dati_DimenTipo& t) { return SeAcciaioSemplice(t) && In(t.Prof.Forma, {2, 3, 4, 5, 23, 24, 25}); }
// Group A widened by shapes 14 and 15: a profile that passes A also passes B, but not the reverse.
bool SeProfiloGruppoB(const TUdf_Dati_DimenTipo& t)
{
    return SeAcciaioSemplice(t) && In(t.Prof.Forma, {2, 3, 4, 5, 14, 15, 23, 24, 25});
}
// Shares no shape with A or B, so the tests that accept "A or C" join two separate sets.
bool SeProfiloGruppoC(const TUdf_Dati_DimenTipo& t) { return SeAcciaioSemplice(t) && In(t.Prof.Forma, {7, 8, 9, 10, 12, 13}); }
bool SeControventoAmmesso(const TUdf_Dati_DimenTipo& t)
{
    const long a = std::lround(t.Ang);
    return t.Mater == 2 && In(t.NumSezComp, {0, 1, 5, 7, 9}) && In(t.Prof.Forma, {1, 6, 10, 11, 14, 15, 20}) &&
           (a == 0 || a == 180 || a == -180);
}
bool SeLegnoRettangolare(const TUdf_Dati_DimenTipo& t) { return t.Mater == 3 && t.Forma == 'R'; }
bool SeCalcestruzzoRettangolare(const TUdf_Dati_DimenTipo& t) { return t.Mater == 0 && t.Forma == 'R'; }
bool Acciaio(const TUdf_Dati_DimenTipo& t) { return t.Mater == 2; }
// The shapes a bolted overlap joint takes.
bool Sovrapposizione(int f) { return In(f, {1, 2, 3, 4, 5, 6, 8, 10, 11, 14, 15, 16, 17, 19, 20, 23, 24, 25}); }

// Equal or opposite roll within 5 degrees: against r = 0, rolls of 4 and 176 both count as
// aligned, 10 does not.
bool Allineata(const TVoce& b, float r) { return TUdf_Dati::SeRollUguale(b.Roll, r, 5) || TUdf_Dati::SeRollOpposto(b.Roll, r, 5); }
bool Trasversale(const TVoce& b, float r) { return TUdf_Dati::SeRollOrtho(b.Roll, r, 5); }
// Along or across r, in either sense. Only skew positions are refused, such as a roll of 45
// against 0.
bool Qualsiasi(const TVoce& b, float r) { return Allineata(b, r) || Trasversale(b, r); }
// An exact comparison without tolerance. Dritta is wider, since it also takes a half turn of
// either sign.
bool NonRuotata(const TVoce& v) { return v.RotAsse == 0; }
bool Dritta(const TVoce& v) { return std::abs(v.RotAsse) == 0 || std::abs(v.RotAsse) == 180; }
bool Piana(const TVoce& v) { return v.Alzo == 0; }
// Both force sets, p and n, must keep M13 within 1000 daN*cm in size; exactly 1000 still passes.
bool SenzaMomento(const TVoce& v) { return std::abs(v.Soll.p.M13) <= 1000 && std::abs(v.Soll.n.M13) <= 1000; }


} // namespace

// The uint8_t arguments are positions in the selection lists, with 0 for "no member"; k11 and k12
// brace sec1, k21 and k22 brace sec2. The roles are first packed and range-checked, then the
// shared tests are built as lambdas, and the switch combines them for the requested kind. The
// result is Caso itself or UNI_none, and nothing in the object changes.
TEnumUnioni TUdf_Dati::AssegnaCasoSeAmmissibile(TEnumUnioni Caso, int32_t NumElemCorr, uint8_t pri1, uint8_t pri2,
                                                uint8_t sec1, uint8_t sec2, uint8_t k11, uint8_t k12, uint8_t k21,
                                                uint8_t k22) const
{
    // A kind whose definition carries number 0 is refused before any member is looked at.
    if (DefUnione(Caso).Numero == 0)
        return UNI_none;
    // A lone principal member moves to the first place, so from here on pri1 == 0 means that there
    // is none at all.
    if (pri1 == 0)
        pri1 = pri2, pri2 = 0;
    // A lone secondary beam moves to the first place together with its bracing. With sec1 = 0,
    // sec2 = 3 and k21 = 1 the result is sec1 = 3 and k11 = 1. The tests below rely on this: s2
    // implies s1.
    if (sec1 == 0 && sec2 != 0) {
        sec1 = sec2, k11 = k21, k12 = k22;
        sec2 = k21 = k22 = 0;
    }
    // These values index the selection arrays directly, so the check has to come before the
    // references below are bound. MaxSelez itself is a valid position.
    for (uint8_t r : {pri1, pri2, sec1, sec2, k11, k12, k21, k22})
        if (r > MaxSelez)
            vantor::LanciaRangeError(r, 0, MaxSelez);
    const auto& sel = Selez;
    const auto& nodo = Nodo(NumElemCorr);
    // An entry's section type, member and level; entry 0 has the empty type.
    const auto tipo = [&](const TVoce& v) -> const TUdf_Dati_DimenTipo& { return vantor::At(Tipi, v.Tip); };
    const auto asta = [&](const TVoce& v) -> const TUdf_Dati_Asta& { return vantor::At(Aste, v.Num); };
    const auto livello = [&](const TVoce& v) { return asta(v).NiPosZ; };
    // Half the depth less the level, used to compare beams of different types. A beam with H 300
    // at level 0 and one with H 200 at level -50 both give 150, so they match.
    const auto cima = [&](const TVoce& v) { return tipo(v).H / 2 - livello(v); };
    const auto genere = [&](const TVoce& v) { return asta(v).TipoElemMetallico; };

    // The references are bound even when the position is 0 and then denote entry 0. s1 and s2 tell
    // whether a beam is really there.
    const TVoce& S1 = sel.Trv.Elem[sec1];
    const TVoce& S2 = sel.Trv.Elem[sec2];
    const bool s1 = sec1 != 0, s2 = sec2 != 0;
    // pri1 is one position used on several lists: columns here, walls for WP, beams for T1 and the
    // Ttr list in two of the CE pairs. The kind being tested decides which list it refers to.
    const TVoce& C = sel.Pil.Elem[pri1];
    const TVoce& C1 = sel.Pil.Elem[1];
    const TVoce& C2 = sel.Pil.Elem[2];
    // The last column listed. With a single column it is the same entry as C1, and with none it is
    // entry 0, which is why the users of CN also test nPil.
    const TVoce& CN = sel.Pil.Elem[sel.Pil.Num];
    const TVoce& W1 = sel.Par.Elem[1];
    const TVoce& WP = sel.Par.Elem[pri1];
    const int nPil = sel.Pil.Num, nPar = sel.Par.Num, nTrv = sel.Trv.Num;
    const bool nessunCtv = k11 == 0 && k12 == 0 && k21 == 0 && k22 == 0;
    const bool nessunCtvS1 = k11 == 0 && k12 == 0;
    // Asks for at least one brace and for every brace given to be of an admitted type. {2, 0}
    // checks entry 2 alone; {0, 0} gives false.
    const auto ctvNecessari = [&](std::initializer_list<uint8_t> l) {
        bool uno = false;
        for (uint8_t k : l) {
            if (k == 0)
                continue;
            uno = true;
            if (!SeControventoAmmesso(tipo(sel.Ctv.Elem[k])))
                return false;
        }
        return uno;
    };
    // True without a second beam. Otherwise the node S2.Nfi may be level with this node or lower,
    // but not higher.
    const bool s2NonSale = !s2 || Nodo(S2.Nfi).z <= nodo.z;
    const bool s2InLinea = !s2 || (SeStessaRetta(S1, S2) && S2.Tip == S1.Tip);
    // The beam-to-beam principal members.
    const TVoce& T1 = sel.Trv.Elem[pri1];
    // Falls back on the first principal member, so comparisons of T2 with T1 hold by themselves
    // when there is only one. T2o does not fall back: it is entry 0 then, for the kinds that need
    // two members or test pri2Assente.
    const TVoce& T2 = sel.Trv.Elem[pri2 != 0 ? pri2 : pri1];
    const bool pri2Assente = pri2 == 0;
    const TVoce& T2o = sel.Trv.Elem[pri2];

    // The common core of the steel beam-to-column kinds. It looks at the first and last columns of
    // the list, and leaves direction, second beam and bracing to its callers.
    const auto faccia = [&] {
        return s1 && nPil > 0 && SeProfiloGruppoA(tipo(C1)) && SeProfiloGruppoA(tipo(CN)) && SeProfiloGruppoA(tipo(S1)) && NonRuotata(S1);
    };
    const float rc = C.RotAsse;
    // ctv = true demands that S1 has no bracing. With false the bracing is left open, and the
    // braced kinds add ctvNecessari themselves. The same flag works this way in tm11, tm12 and
    // tm13.
    const auto tm10 = [&](bool ctv) { return faccia() && Allineata(S1, rc) && (!ctv || nessunCtvS1); };
    const auto tm11 = [&](bool ctv) { return faccia() && !s2 && Trasversale(S1, rc) && (!ctv || nessunCtvS1); };
    // Two beams along the column's rotation: with rc = 0, rolls of 0 and 180 pass. Type and level
    // must be identical, since the two beams are treated as a matching pair.
    const auto tm12 = [&](bool ctv) {
        return faccia() && s2 && Allineata(S1, rc) && Allineata(S2, rc) && S1.Tip == S2.Tip &&
               livello(S1) == livello(S2) && SeProfiloGruppoA(tipo(S2)) && NonRuotata(S2) && (!ctv || nessunCtv);
    };
    // Being across the column is not enough for the pair: the two beams must also lie on one line,
    // in the same or the opposite sense.
    const auto tm13 = [&](bool ctv) {
        return faccia() && s2 && Trasversale(S1, rc) && Trasversale(S2, rc) &&
               (SeStessaRetta(S1, S2) || SeRettaOpposta(S1, S2)) && S1.Tip == S2.Tip && livello(S1) == livello(S2) &&
               SeProfiloGruppoA(tipo(S2)) && NonRuotata(S2) && (!ctv || nessunCtv);
    };
    // Exactly one column is required. The second beam is optional, but if present it must continue
    // S1 with the same type and must not rise.
    const auto tm14 = [&] {
        return s1 && nPil == 1 && Allineata(S1, rc) && SeProfiloGruppoA(tipo(C1)) && SeProfiloGruppoA(tipo(S1)) && NonRuotata(S1) &&
               s2NonSale && s2InLinea;
    };
    // Column to column: two group A columns with exactly equal rotation. With limite, Prof.H of
    // the first two listed columns may differ by at most 40, so 300 with 340 passes and 300 with
    // 341 fails.
    const auto tm03 = [&](bool limite) {
        if (nPil < 2 || pri1 == 0 || pri2 == 0)
            return false;
        const TVoce& P1 = sel.Pil.Elem[pri1];
        const TVoce& P2 = sel.Pil.Elem[pri2];
        return SeProfiloGruppoA(tipo(P1)) && SeProfiloGruppoA(tipo(P2)) && P1.RotAsse == P2.RotAsse &&
               (!limite || std::abs(tipo(C1).Prof.H - tipo(C2).Prof.H) <= 40);
    };
    // Beam to beam on one line, with no secondary beam. Equal types are compared by level,
    // different types by cima, because equal levels do not align the edges of beams of unequal
    // depth.
    const auto tm06 = [&](bool legno) {
        const bool tipi = legno ? SeLegnoRettangolare(tipo(T1)) && SeLegnoRettangolare(tipo(T2o)) : SeProfiloGruppoB(tipo(T1)) && SeProfiloGruppoB(tipo(T2o));
        const bool retta = legno ? SeStessaRettaRoll(T2o.Roll, T1.Roll, 1) : SeStessaRetta(T1, T2o);
        const bool quota = T1.Tip == T2o.Tip ? livello(T1) == livello(T2o) : cima(T1) == cima(T2o);
        return tipi && genere(T1) == genere(T2o) && retta && quota && !s1 && !s2;
    };
    // The steel beam of the concrete-support kinds.
    const auto traveAcciaio = [&](const TVoce& v, bool soloA) { return SeProfiloGruppoA(tipo(v)) || (!soloA && SeProfiloGruppoC(tipo(v))); };
    // The first support found decides: a column, then a wall, then a crossing beam, then the
    // node's own restraint. With both a column and a wall only the column is tested, so the order
    // of the branches matters.
    const auto supportoCA = [&](bool tm33, bool soloA) {
        if (nPil > 0)
            return s1 && traveAcciaio(S1, soloA) && Dritta(S1) && tipo(C1).Mater == 0 && Qualsiasi(S1, C1.RotAsse) &&
                   nessunCtvS1;
        if (nPar > 0) {
            if (tm33)
                return s1 && traveAcciaio(S1, false) && Dritta(S1) && Qualsiasi(S1, WP.Roll) && nessunCtvS1;
            return s1 && Qualsiasi(S1, WP.Roll) && SeProfiloGruppoA(tipo(S1)) && Dritta(S1) && Piana(S1) && nessunCtvS1;
        }
        // The roles turn round here: T1 is the steel beam and S1 the supporting member of material
        // 0. In the branches above S1 is the steel beam.
        if (s1) {
            const bool orto = tm33 ? SeRollOrtho(S1.Roll, T1.Roll, 5) : SeRettaOrtho(T1, S1);
            return traveAcciaio(T1, soloA) && Dritta(T1) && tipo(S1).Mater == 0 && orto && nessunCtvS1;
        }
        // With no supporting member left, only a node restrained exactly as IncastroPerfetto is
        // accepted.
        const bool incastro = VincoliNodo(NumElemCorr) == IncastroPerfetto;
        return incastro && traveAcciaio(T1, soloA) && Dritta(T1) && nessunCtvS1;
    };
    // The timber beam-to-beam kinds on P1, P2 (P2 taking P1) and S1.
    const auto le03 = [&](bool retta, bool cls) {
        const auto materia = [&](const TVoce& v) { return cls ? SeCalcestruzzoRettangolare(tipo(v)) : SeLegnoRettangolare(tipo(v)); };
        return s1 && materia(T1) && materia(T2) && SeLegnoRettangolare(tipo(S1)) && genere(S1) == genere(T1) &&
               livello(T2) == livello(T1) && livello(S1) == livello(T1) &&
               (retta ? SeRettaOrtho(T1, S1) : SeRollOrtho(S1.Roll, T1.Roll, 5));
    };
    const auto le01 = [&] {
        return s1 && nPil > 0 && Qualsiasi(S1, rc) && SeLegnoRettangolare(tipo(C1)) && SeLegnoRettangolare(tipo(CN)) &&
               SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1);
    };
    // Unlike SeAcciaioSemplice this lets compound sections through; only shape 12 is excluded.
    const auto ceProfilo = [&](const TUdf_Dati_DimenTipo& t) { return Acciaio(t) && t.Prof.Forma != 12; };
    // P comes from the Ttr or the beam list, as the caller chooses. The bolted variant needs
    // overlap shapes for both P and S1 and a single profile for S1; the other variant only bars
    // shapes 12 and 13 for S1. An optional S2 must have the type of S1.
    const auto ceArcareccio = [&](const TVoce& P, bool bullonato) {
        const auto& t1 = tipo(S1);
        if (!(pri1 != 0 && s1 && Acciaio(tipo(P))))
            return false;
        if (bullonato) {
            if (!Sovrapposizione(tipo(P).Prof.Forma) || !ceProfilo(t1) || t1.NumSezComp != 0 ||
                !Sovrapposizione(t1.Prof.Forma) || genere(S1) != 1)
                return false;
            return !s2 || (S2.Tip == S1.Tip && ceProfilo(tipo(S2)) && genere(S2) == 1);
        }
        if (!ceProfilo(t1) || t1.Prof.Forma == 13 || genere(S1) != 1)
            return false;
        return !s2 || (S2.Tip == S1.Tip && ceProfilo(tipo(S2)) && tipo(S2).Prof.Forma != 13 && genere(S2) == 1);
    };

    bool ok = false;
    switch (Caso) {
    case UNI_UdfTM_10: case UNI_UdfTM_23: ok = tm10(true); break;
    case UNI_UdfTM_11: case UNI_UdfTM_24: ok = tm11(true); break;
    // The same as tm11(true) except that a second beam is allowed.
    case UNI_UdfTM_36: ok = faccia() && Trasversale(S1, rc) && nessunCtvS1; break;
    case UNI_UdfTM_12: case UNI_UdfTM_25: ok = tm12(true); break;
    case UNI_UdfTM_13: case UNI_UdfTM_26: ok = tm13(true); break;
    case UNI_UdfTM_16: ok = tm10(false) && ctvNecessari({k11, k12}); break;
    case UNI_UdfTM_17: ok = tm11(false) && ctvNecessari({k11, k12}); break;
    case UNI_UdfTM_18: ok = tm12(false) && ctvNecessari({k11, k12, k21, k22}); break;
    case UNI_UdfTM_19: ok = tm13(false) && ctvNecessari({k11, k12, k21, k22}); break;
    case UNI_UdfTM_28: ok = tm10(true) && Piana(S1) && SenzaMomento(S1); break;
    // S2 is optional, but when present it meets the same limits on moment, type and elevation as
    // S1.
    case UNI_UdfTM_29:
        ok = faccia() && Trasversale(S1, rc) && Piana(S1) && SenzaMomento(S1) &&
             (!s2 || (SenzaMomento(S2) && S2.Tip == S1.Tip && Piana(S2))) && nessunCtv;
        break;
    case UNI_UdfTM_30: ok = tm10(true) && Piana(S1); break;
    case UNI_UdfTM_31:
        ok = faccia() && Trasversale(S1, rc) && Piana(S1) && (!s2 || (S2.Tip == S1.Tip && Piana(S2))) && nessunCtv;
        break;
    case UNI_UdfTM_32:
        ok = s1 && nPil > 0 && Qualsiasi(S1, C1.RotAsse) && (SeProfiloGruppoA(tipo(C1)) || SeProfiloGruppoC(tipo(C1))) &&
             (SeProfiloGruppoA(tipo(CN)) || SeProfiloGruppoC(tipo(CN))) && SeProfiloGruppoA(tipo(S1)) && NonRuotata(S1) && Piana(S1) && nessunCtv;
        break;
    case UNI_UdfTM_14: case UNI_UdfTM_27: ok = tm14() && nessunCtv; break;
    // Exactly one brace, and in the k11 place: a brace passed as k12 alone is refused.
    case UNI_UdfTM_15:
        ok = tm14() && k11 != 0 && k12 == 0 && k21 == 0 && k22 == 0 && SeControventoAmmesso(tipo(sel.Ctv.Elem[k11]));
        break;
    // Supported by one column or by a wall. Each support present is tested, so with both of them
    // the beam has to suit the two together.
    case UNI_UdfTM_21:
        ok = s1 && (nPil == 1 || nPar > 0) && (nPil == 0 || (Qualsiasi(S1, C1.RotAsse) && tipo(C1).Mater == 0)) &&
             (nPar == 0 || Qualsiasi(S1, WP.Roll)) && SeProfiloGruppoA(tipo(S1)) && NonRuotata(S1) && s2NonSale && s2InLinea &&
             nessunCtv;
        break;
    case UNI_UdfLE_06:
        ok = s1 && nPil == 1 && Qualsiasi(S1, rc) && SeLegnoRettangolare(tipo(C1)) && SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1) &&
             s2NonSale && s2InLinea && nessunCtv;
        break;
    // A column takes precedence; the first wall is considered only when there is no column.
    case UNI_UdfLE_11:
        if (nPil > 0)
            ok = s1 && nPil == 1 && Qualsiasi(S1, rc) && SeCalcestruzzoRettangolare(tipo(C1)) && SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1) &&
                 s2NonSale && s2InLinea && nessunCtv;
        else
            ok = nPar > 0 && s1 && SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1) && s2NonSale && s2InLinea &&
                 Qualsiasi(S1, W1.Roll) && nessunCtv;
        break;
    case UNI_UdfTM_03: ok = tm03(true); break;
    case UNI_UdfTM_04: ok = tm03(false); break;
    // A node where only bracing meets: no column and no beam. Each pair, k11/k12 and k21/k22, must
    // hold a brace, and every brace must share the type of the first one listed.
    case UNI_UdfTM_20: {
        ok = pri1 == 0 && !s1 && !s2 && nPil == 0 && (k11 != 0 || k12 != 0) && (k21 != 0 || k22 != 0);
        for (uint8_t k : {k11, k12, k21, k22})
            if (ok && k != 0) {
                const TVoce& v = sel.Ctv.Elem[k];
                ok = SeControventoAmmesso(tipo(v)) && SenzaMomento(v) && v.Tip == sel.Ctv.Elem[1].Tip;
            }
        break;
    }
    case UNI_UdfTM_06: ok = tm06(false); break;
    // Unlike tm06 this does not ask for one line, but it always requires the same type and level.
    case UNI_UdfTM_07:
        ok = !s1 && !s2 && T1.Tip == T2o.Tip && genere(T1) == genere(T2o) && livello(T1) == livello(T2o) &&
             SeProfiloGruppoB(tipo(T1)) && SeProfiloGruppoB(tipo(T2o));
        break;
    case UNI_UdfTM_08: {
        if (!s1)
            break;
        // With a single secondary beam A and B are the same entry, so the comparisons between them
        // hold trivially and only the tests against T1 count.
        const TVoce& A = s2 ? S2 : S1;
        const TVoce& B = S1;
        ok = SeProfiloGruppoB(tipo(T1)) && (pri2Assente || SeProfiloGruppoB(tipo(T2o))) && genere(A) == genere(T1) &&
             SeProfiloGruppoA(tipo(A)) && SeProfiloGruppoA(tipo(B)) && livello(A) == livello(B) && (!s2 || SeStessaRetta(A, B)) &&
             A.RotAsse == B.RotAsse && A.Tip == B.Tip && SenzaMomento(A) && SenzaMomento(B) && SeRettaOrtho(T1, A);
        break;
    }
    // There is no test of s1 or s2: a missing beam is read as entry 0 and has to fail the group A
    // test on its type.
    case UNI_UdfTM_09:
        ok = SeProfiloGruppoB(tipo(T1)) && SeProfiloGruppoB(tipo(T2)) && SeProfiloGruppoA(tipo(S1)) && SeProfiloGruppoA(tipo(S2)) &&
             genere(S1) == genere(T1) && livello(T2) == livello(T1) && livello(S2) == livello(S1) &&
             livello(S1) == livello(T1) && SeRettaOrtho(T1, S1);
        break;
    case UNI_UdfTM_22: case UNI_UdfTM_35: {
        ok = (s1 || s2) && SeProfiloGruppoA(tipo(T1)) && SeProfiloGruppoA(tipo(T2));
        // Absent beams become null pointers and are skipped; one failing beam is enough to refuse
        // the kind.
        for (const TVoce* s : {s1 ? &S1 : nullptr, s2 ? &S2 : nullptr})
            if (ok && s != nullptr)
                ok = genere(*s) == genere(T1) && SeProfiloGruppoB(tipo(*s)) && livello(*s) == livello(T1) && SeRettaOrtho(T1, *s);
        break;
    }
    case UNI_UdfTM_33: ok = supportoCA(true, false); break;
    case UNI_UdfTM_34: case UNI_UdfTM_37: ok = supportoCA(false, true); break;
    case UNI_UdfCE_01: {
        const TVoce& P1 = sel.Pil.Elem[pri1];
        const TVoce& P2 = sel.Pil.Elem[pri2];
        // Shape 12 is tested on P1 alone, which is enough because both columns have the same type.
        ok = pri1 != 0 && nPil == 2 && Acciaio(tipo(P1)) && Acciaio(tipo(P2)) && P1.RotAsse == P2.RotAsse &&
             P1.Tip == P2.Tip && tipo(P1).Prof.Forma != 12;
        break;
    }
    case UNI_UdfCE_02: {
        if (!((pri2 == 0 || !s1) && !s2))
            break;
        // The partner of T1 is the second principal member, or the secondary beam when there is a
        // single principal. Having both is refused above.
        const TVoce& Q = pri2 == 0 && s1 ? S1 : T2o;
        const auto& t1 = tipo(T1);
        const auto& tq = tipo(Q);
        // Profiles are compared by name rather than type index, so two types that share profile
        // names and composition still match.
        ok = genere(T1) == genere(Q) && t1.NumSezComp == tq.NumSezComp && t1.Prof.Nome == tq.Prof.Nome &&
             t1.Prof1.Nome == tq.Prof1.Nome && ceProfilo(t1) && ceProfilo(tq);
        // Members that share their start node, or their end node, run in opposite senses. Then
        // only the listed shapes or a compound section are accepted.
        if (ok && (asta(T1).Noi == asta(Q).Noi || asta(T1).Nof == asta(Q).Nof))
            ok = In(t1.Prof.Forma, {2, 3, 4, 5, 21, 23, 24, 25}) || t1.NumSezComp != 0;
        break;
    }
    case UNI_UdfCE_03:
        ok = s1 && T1.Tip == T2.Tip && genere(S1) == genere(T1) && ceProfilo(tipo(T1)) && ceProfilo(tipo(T2)) &&
             ceProfilo(tipo(S1));
        break;
    case UNI_UdfCE_04: ok = pri1 != 0 && s1 && nPil > 0 && ceProfilo(tipo(C)) && ceProfilo(tipo(S1)); break;
    case UNI_UdfCE_05: ok = ceArcareccio(sel.Ttr.Elem[pri1], false); break;
    case UNI_UdfCE_06: ok = ceArcareccio(T1, false); break;
    case UNI_UdfCE_07: ok = ceArcareccio(sel.Ttr.Elem[pri1], true); break;
    case UNI_UdfCE_08: ok = ceArcareccio(T1, true); break;
    // The le01 kinds differ in what is added: nothing here, a flat beam without bracing for LE_04,
    // no bracing for LE_22.
    case UNI_UdfLE_01: case UNI_UdfLE_02: ok = le01(); break;
    case UNI_UdfLE_04: ok = le01() && Piana(S1) && nessunCtvS1; break;
    case UNI_UdfLE_22: ok = le01() && nessunCtvS1; break;
    case UNI_UdfLE_03: ok = le03(false, false); break;
    case UNI_UdfLE_05: case UNI_UdfLE_23: ok = le03(true, false); break;
    case UNI_UdfLE_10: case UNI_UdfLE_20: ok = le03(true, true); break;
    case UNI_UdfLE_24: ok = le03(false, true); break;
    case UNI_UdfLE_07: case UNI_UdfLE_12: {
        // The secondary beam same, opposite or across the axis of the
        // column listed at the principal member's position.
        const auto materia = [&](const TVoce& v) { return Caso == UNI_UdfLE_12 ? SeCalcestruzzoRettangolare(tipo(v)) : SeLegnoRettangolare(tipo(v)); };
        ok = s1 && Qualsiasi(S1, sel.Pil.Elem[pri1].RotAsse) && materia(T1) && materia(T2) && SeLegnoRettangolare(tipo(S1));
        break;
    }
    // A single column only has to be timber. With several, the first must be concrete and the last
    // timber.
    case UNI_UdfLE_08: case UNI_UdfLE_15:
        ok = nPil > 0 && (nPil == 1 || SeCalcestruzzoRettangolare(tipo(C1))) && SeLegnoRettangolare(tipo(CN));
        break;
    // Without beams it judges the columns; with beams it asks only that the principal ones are
    // flat.
    case UNI_UdfLE_21:
        ok = nTrv == 0 ? nPil > 0 && (nPil == 1 || SeLegnoRettangolare(tipo(C1))) && SeLegnoRettangolare(tipo(CN))
                       : Piana(T1) && (pri2Assente || Piana(T2o));
        break;
    case UNI_UdfLE_09:
        if (nPil == 0)
            ok = nPar > 0 && s1 && SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1) && Piana(S1) && Qualsiasi(S1, W1.Roll) &&
                 nessunCtvS1;
        else
            ok = s1 && Qualsiasi(S1, rc) && SeCalcestruzzoRettangolare(tipo(C1)) && SeCalcestruzzoRettangolare(tipo(CN)) && SeLegnoRettangolare(tipo(S1)) &&
                 NonRuotata(S1) && Piana(S1) && nessunCtvS1;
        break;
    case UNI_UdfLE_16: case UNI_UdfLE_19:
        if (nPil == 0)
            ok = s1 && nessunCtvS1 && SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1) && Qualsiasi(S1, W1.Roll);
        else
            ok = s1 && nessunCtvS1 && Qualsiasi(S1, rc) && SeCalcestruzzoRettangolare(tipo(C1)) && SeCalcestruzzoRettangolare(tipo(CN)) &&
                 SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1);
        break;
    case UNI_UdfLE_13: ok = tm06(true); break;
    case UNI_UdfLE_14:
        // The two beams must be in line within 1 degree, closer than the 5 used against the
        // column.
        ok = s1 && s2 && nPil > 0 && nessunCtv && SeStessaRettaRoll(S2.Roll, S1.Roll, 1) &&
             (Allineata(S1, rc) || Trasversale(S2, rc)) && S1.Tip == S2.Tip && SeLegnoRettangolare(tipo(C1)) &&
             SeLegnoRettangolare(tipo(CN)) && livello(S1) == livello(S2) && SeLegnoRettangolare(tipo(S1)) && SeLegnoRettangolare(tipo(S2)) &&
             NonRuotata(S1) && NonRuotata(S2);
        break;
    case UNI_UdfLE_25: case UNI_UdfLE_26: {
        const auto& c1 = tipo(C1);
        const auto& cn = tipo(CN);
        // The two kinds differ only in the column's shapes. The last column must repeat the
        // material and shape of the first, though not its size.
        const bool forma = Caso == UNI_UdfLE_25 ? In(c1.Prof.Forma, {2, 3, 4, 5, 23, 24, 25})
                                                 : In(c1.Prof.Forma, {7, 8, 9, 10, 13});
        ok = s1 && nPil > 0 && Qualsiasi(S1, rc) && Acciaio(c1) && forma && cn.Mater == c1.Mater &&
             cn.Prof.Forma == c1.Prof.Forma && SeLegnoRettangolare(tipo(S1)) && NonRuotata(S1);
        break;
    }
    // Accepted once the definition and range checks at the top have passed; the members themselves
    // are not examined.
    case UNI_UdfLE_17: case UNI_UdfLE_18: ok = true; break;
    default: ok = false; break; // the foundation kinds are assigned by the recognition; TU never
    }
    return ok ? Caso : UNI_none;
}

// Appends the kind only if it is admissible, so the list keeps the order of the calls. Duplicates
// are not filtered: the same kind tried twice with success appears twice.
void TUdf_Dati::AggiungiCasoSeAmmissibile(TUdf_Dati_ElencoUnioniAmmissibili& VetUni, TEnumUnioni Caso, int32_t NumElemCorr,
                                          uint8_t AstaPri1, uint8_t AstaPri2, uint8_t AstaSec1, uint8_t AstaSec2,
                                          uint8_t AstaSec1Ctv1, uint8_t AstaSec1Ctv2, uint8_t AstaSec2Ctv1,
                                          uint8_t AstaSec2Ctv2) const
{
    const TEnumUnioni k = AssegnaCasoSeAmmissibile(Caso, NumElemCorr, AstaPri1, AstaPri2, AstaSec1, AstaSec2,
                                                   AstaSec1Ctv1, AstaSec1Ctv2, AstaSec2Ctv1, AstaSec2Ctv2);
    if (k != UNI_none)
        VetUni.push_back(k);
}

std::string TUdf_Dati::DescrizioneUnione(TEnumUnioni Caso) { return DefUnione(Caso).Descrizione; }

// Takes an index in the joint registry, whereas the overload above takes the kind directly.
std::string TUdf_Dati::DescrizioneUnione(int32_t IndUnione) const { return DefUnione(Unione(IndUnione).EnumUnione).Descrizione; }

} // namespace udf
