// The recognition of the joint kind possible at a node, from the
// configuration of its members (bases, a lone steel beam, beams on a steel
// or concrete column head or on a wall, beams meeting without a column,
// splices, bracing alone), and the marking of every node of the rebuilt
// joint model as possible or discarded.
#include <algorithm>
#include <initializer_list>

#include "modules/udf/UDF_Scelte.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Progresso.h"

namespace udf {

namespace {

bool In(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

// Both limits are included. Zero has to pass because a position of 0 means that the joint case has
// no member in that role.
void ControllaPosizione(int32_t p, int32_t massimo)
{
    if (p < 0 || p > massimo)
        vantor::LanciaRangeError(p, 0, massimo);
}

} // namespace

// Every position is checked before the routine runs, and a position out of range raises an error
// instead of giving a false result. The return value says whether the routine designed the joint;
// the finer outcome is left in EsitoCaso.
bool TUdf_Dati::CalcolaCaso(const TCasoUnione& c)
{
    for (int32_t p : {c.AstaPri1, c.AstaPri2, c.AstaSec1, c.AstaSec2, c.TraCtv1, c.TraCtv2, c.TraCtv3, c.TraCtv4})
        ControllaPosizione(p, MaxSelez);
    ControllaPosizione(c.Direzione, NumSlotNodo - 1);
    (void)Nodo(c.NumElem);
    // Cleared before the first return, so that the test for an empty Motivo further down sees only
    // what this run wrote and not the reason of an earlier case.
    EsitoCaso = {};
    if (c.TipoUnione == UNI_none || !RoutineUnione) {
        EsitoCaso.Motivo = "nessuna unione da progettare";
        return false;
    }
    const bool ok = RoutineUnione(*this, c);
    if (!ok && EsitoCaso.Motivo.empty())
        EsitoCaso.Motivo = "unione non progettata";
    // A joint designed but checked only in part returns true with Verificato false, so callers
    // that need the full check must read EsitoCaso and not just the return value.
    EsitoCaso.Verificato = ok && EsitoCaso.VerificaParziale.empty();
    return ok;
}

// The order of the tests decides the wording: a partial check is reported only while Motivo is
// empty, and once a reason is present it wins over the partial text.
std::string TEsitoUnione::Testo() const
{
    if (Verificato)
        return "verificato";
    if (!VerificaParziale.empty() && Motivo.empty())
        return "verificato in parte: " + VerificaParziale;
    return "non verificato: " + Motivo;
}

// Returns a position in Selez.Ttr, or 0 when nothing matches. A NumArc of 1 or more is taken as a
// position in Selez.Trv; otherwise the first beam with TipoElemMetallico 1 serves as the
// reference.
int32_t TUdf_Dati::CercaAstaBrigliaSuperiore(int32_t NumArc) const
{
    int32_t arc = 0;
    if (NumArc >= 1) {
        ControllaPosizione(NumArc, MaxSelez);
        arc = NumArc;
    } else {
        for (int i = 1; i <= Selez.Trv.Num && arc == 0; ++i)
            if (Asta(Selez.Trv.Elem[i].Num).TipoElemMetallico == 1)
                arc = i;
        if (arc == 0)
            return 0;
    }
    // The sign of the axis rotation is dropped and the value brought to a whole degree, as
    // elevations are. With RotAsse -90, r is 90, and members at elevation 90 or -90 both match,
    // the second because the two differ by 180.
    const float r = static_cast<float>(std::lround(std::abs(Selez.Trv.Elem[arc].RotAsse)));
    for (int i = 1; i <= Selez.Ttr.Num; ++i) {
        const auto& e = Selez.Ttr.Elem[i];
        if (Asta(e.Num).posTravRet >= 0 && SeStessaRettaRoll(r, e.Alzo, 1))
            return i;
    }
    return 0;
}

// Works on Selez as already loaded for NumElem and does not load it itself. The cases are tried in
// order and a later one counts on the earlier ones having failed. Some cases overwrite column
// counts or a beam's Roll in Selez, so reload the selection before using it for anything else.
void TUdf_Dati::IdentificaTipoUnionePossibile(int32_t NumElem, bool FlagSceltaManuale, bool FlagCalcolaCaso,
                                             bool CalcoloCompletoRipristino, TEnumUnioni& TipoUnione)
{
    TipoUnione = UNI_none;
    auto& sel = Selez;
    const auto& nodo = Nodo(NumElem);
    const auto mater = [&](const TUdf_Dati_SelezElemento_Asta& e) { return Tipo(e.Tip).Mater; };
    const auto singolo = [&](const TUdf_Dati_SelezElemento_Asta& e) {
        return mater(e) == 2 && Tipo(e.Tip).NumSezComp == 0;
    };
    const auto forma = [&](const TUdf_Dati_SelezElemento_Asta& e) { return static_cast<int>(Tipo(e.Tip).Prof.Forma); };
    const auto& p1 = sel.Pil.Elem[1];
    const auto& p2 = sel.Pil.Elem[2];
    // The count is tested first because p1 refers to a fixed slot that holds no column when the
    // list is empty. A far end at exactly the node's height counts as neither rising nor
    // descending.
    const auto sale = [&] { return sel.Pil.Num >= 1 && Nodo(p1.Nfi).z > nodo.z; };
    const auto scende = [&] { return sel.Pil.Num >= 1 && Nodo(p1.Nfi).z < nodo.z; };
    const auto caso = [&](int32_t dir, TEnumUnioni k, int32_t pri1, int32_t pri2, const std::array<uint8_t, 5>& ctv) {
        TCasoUnione c;
        c.NumElem = NumElem, c.NumElemSorg = NumElemSorg, c.Direzione = dir, c.TipoUnione = k;
        c.AstaPri1 = pri1, c.AstaPri2 = pri2;
        c.TraCtv1 = ctv[1], c.TraCtv2 = ctv[2], c.TraCtv3 = ctv[3], c.TraCtv4 = ctv[4];
        c.CalcoloCompletoRipristino = CalcoloCompletoRipristino;
        return CalcolaCaso(c);
    };
    const std::array<uint8_t, 5> nessuno{};

    // 1. A column base.
    bool b = sel.Pil.Num == 1 && singolo(p1) && sale();
    if (b) {
        // A lone rising column is a base only if something carries it: a wall, a plinth, no beams
        // at all, a concrete beam, or a slab with a vertex on the node's grid line. Each test runs
        // only while the earlier ones have failed, so the slab scan comes last.
        bool appoggio = sel.Par.Num > 0;
        if (!appoggio)
            appoggio = TipoPlintoNodo(NumElem) > 0;
        if (!appoggio)
            appoggio = sel.Trv.Num == 0;
        for (int i = 1; i <= sel.Trv.Num && !appoggio; ++i)
            appoggio = mater(sel.Trv.Elem[i]) == 0;
        if (!appoggio && SeNodoDelModello(NumElem)) {
            const auto& solai = InputMovra->SolaiMaglie;
            for (int m = 1; m <= solai.numElementi(nodo.Piano) && !appoggio; ++m) {
                const auto s = solai.getMaglia(m, nodo.Piano);
                for (int v = 1; v <= s.NumVertici && !appoggio; ++v)
                    appoggio = s.Vertici[v] == nodo.Num_Filo;
            }
        }
        b = appoggio;
    }
    // With two columns the lower is first in the list, so this accepts a steel column standing on
    // a concrete one. The profile shape is then read from p2, and from p1 when the column is
    // alone.
    const bool b2 = b || (sel.Pil.Num == 2 && mater(p1) == 0 && singolo(p2));
    bool b3 = b2 && In(forma(sel.Pil.Num == 2 ? p2 : p1), {2, 3, 4, 5, 7, 9, 23, 24, 25});
    for (int i = 1; i <= sel.Ctv.Num && b3; ++i)
        b3 = In(forma(sel.Ctv.Elem[i]), {1, 6, 10, 11, 12, 13, 14, 15, 20});
    if (b3) {
        std::array<uint8_t, 5> slot{};
        TipoUnione = UNI_UdfTM_02;
        if (sel.Ctv.Num > 0) {
            // IdentificaControventi takes its reference direction from a beam, so the column's
            // axis rotation is lent to beam slot 1. With rotation 90, a brace at Roll 90 and
            // elevation 45 fills slot 2 and selects UNI_UdfTM_05; if only descending braces are
            // found, the slots are cleared and UNI_UdfTM_02 stays.
            sel.Trv.Elem[1].Roll = p1.RotAsse;
            IdentificaControventi(1, sel.Trv, sel.Ctv, slot);
            if (slot[2] != 0 || slot[3] != 0)
                TipoUnione = UNI_UdfTM_05;
            else
                slot.fill(0);
        }
        if (FlagCalcolaCaso)
            caso(0, TipoUnione, 1, 0, slot);
        // Under manual choice the search goes on, and a later case that also matches, such as the
        // wall, replaces the type set here.
        if (!FlagSceltaManuale)
            return;
    }

    // 2. A lone steel beam.
    if (sel.Pil.Num == 0 && sel.Par.Num == 0 && sel.Trv.Num == 1 && sel.Ctv.Num == 0 && sel.Ttr.Num == 0 &&
        mater(sel.Trv.Elem[1]) == 2) {
        TUdf_Dati_ElencoUnioniAmmissibili v;
        for (TEnumUnioni k : {UNI_UdfTM_33, UNI_UdfTM_34, UNI_UdfTM_37})
            AggiungiCasoSeAmmissibile(v, k, NumElem, 1, 0, 0, 0, 0, 0, 0, 0);
        TipoUnione = SceltaUnione(*this, v, 0, FlagSceltaManuale, NumElemSorg);
        if (FlagCalcolaCaso && TipoUnione != UNI_none)
            caso(0, TipoUnione, 1, 0, nessuno);
        // Under manual choice control falls through, but no later case accepts a single beam
        // without columns, walls or bracing, so the type chosen here stands.
        if (TipoUnione != UNI_none && !FlagSceltaManuale)
            return;
    }

    // 3. A steel column head, or steel columns of one profile.
    if (((sel.Pil.Num == 1 && scende() && mater(p1) == 2) ||
         (sel.Pil.Num == 2 && mater(p1) == 2 && mater(p2) == 2 && Tipo(p1.Tip).Prof.Nome == Tipo(p2.Tip).Prof.Nome)) &&
        sel.Trv.Num >= 1) {
        TipoUnione =
            SceltaSuColonna(*this, NumElem, NumElemSorg, FlagSceltaManuale, FlagCalcolaCaso, CalcoloCompletoRipristino);
        if (TipoUnione != UNI_none)
            return;
    }

    // 4. A concrete column head, or concrete columns of one section.
    if (((sel.Pil.Num == 1 && scende() && mater(p1) == 0) ||
         (sel.Pil.Num == 2 && mater(p1) == 0 && mater(p2) == 0 && p1.Tip == p2.Tip)) &&
        nodo.Piano != 0 && sel.Trv.Num >= 1) {
        TipoUnione =
            SceltaSuColonna(*this, NumElem, NumElemSorg, FlagSceltaManuale, FlagCalcolaCaso, CalcoloCompletoRipristino);
        if (TipoUnione != UNI_none)
            return;
    }

    // 5. A wall.
    if (((sel.Pil.Num == 0 && sel.Par.Num >= 1) || (sel.Pil.Num == 1 && sale() && sel.Par.Num >= 1)) &&
        nodo.Piano != 0 && (sel.Trv.Num > 0 || sel.Ctv.Num > 0)) {
        // The rising column is taken out of the shared selection and stays out for the cases
        // below. With a wall, a rising column and one brace, if the chooser finds nothing, the
        // bracing case then matches because both Pil.Num and Trv.Num are 0.
        sel.Pil.Num = 0;
        TipoUnione =
            SceltaSuColonna(*this, NumElem, NumElemSorg, FlagSceltaManuale, FlagCalcolaCaso, CalcoloCompletoRipristino);
        if (TipoUnione != UNI_none)
            return;
    }

    // 6. Beams meeting without a column.
    bool acciaioLegno = false;
    for (int i = 1; i <= sel.Trv.Num; ++i)
        acciaioLegno = acciaioLegno || mater(sel.Trv.Elem[i]) == 2 || mater(sel.Trv.Elem[i]) == 3;
    if ((sel.Pil.Num == 0 || (sel.Pil.Num == 1 && sale())) && sel.Trv.Num >= 2 && sel.Ctv.Num == 0 &&
        sel.Par.Num == 0 && sel.Ttr.Num == 0 && acciaioLegno) {
        sel.Pil.Num = 0;
        TipoUnione =
            SceltaSoloTravi(*this, NumElem, NumElemSorg, FlagSceltaManuale, FlagCalcolaCaso, CalcoloCompletoRipristino);
        if (TipoUnione != UNI_none)
            return;
    }

    // 7. Two columns alone: a splice.
    if (sel.Pil.Num == 2 && sel.Trv.Num == 0 && sel.Ctv.Num == 0 && sel.Par.Num == 0) {
        TUdf_Dati_ElencoUnioniAmmissibili v;
        for (TEnumUnioni k : {UNI_UdfTM_03, UNI_UdfTM_04})
            AggiungiCasoSeAmmissibile(v, k, NumElem, 1, 2, 0, 0, 0, 0, 0, 0);
        TipoUnione = SceltaUnione(*this, v, 0, FlagSceltaManuale, NumElemSorg);
        // The roles are turned round for the calculation: column 2, the upper one, becomes
        // AstaPri1 and column 1 becomes AstaPri2.
        if (FlagCalcolaCaso && TipoUnione != UNI_none)
            caso(1, TipoUnione, 2, 1, nessuno);
        if (TipoUnione != UNI_none)
            return;
    }

    // 8. Bracing alone.
    if (sel.Pil.Num == 0 && sel.Trv.Num == 0) {
        TipoUnione = UNI_UdfTM_20;
        if (FlagCalcolaCaso) {
            std::array<uint8_t, 5> slot{};
            // With no beam to measure from, the first brace gives the reference direction. If it
            // has Roll 30 and elevation 40 it takes slot 2, and a second at Roll 210 and elevation
            // -40 takes slot 4.
            sel.Trv.Elem[1].Roll = sel.Ctv.Elem[1].Roll;
            IdentificaControventi(1, sel.Trv, sel.Ctv, slot);
            caso(0, UNI_UdfTM_20, 0, 0, slot);
        }
    }
}

// Reloads Selez for the node, then needs at least one steel column with a non-zero shape, steel
// beam or steel brace before trying the recognition. Lattice members in Selez.Ttr do not make a
// node a candidate.
void TUdf_Dati::MarcaNodoConUnioniPossibili(int32_t NumNodo)
{
    CercAsteNodo_ElaboraSollecitazioni(NumNodo, false);
    const auto acciaio = [&](const TUdf_Dati_SelezElemento_Asta& e) { return Tipo(e.Tip).Mater == 2; };
    bool candidato = false;
    for (int i = 1; i <= Selez.Pil.Num; ++i)
        candidato = candidato || (acciaio(Selez.Pil.Elem[i]) && Tipo(Selez.Pil.Elem[i].Tip).Prof.Forma != 0);
    for (int i = 1; i <= Selez.Trv.Num; ++i)
        candidato = candidato || acciaio(Selez.Trv.Elem[i]);
    for (int i = 1; i <= Selez.Ctv.Num; ++i)
        candidato = candidato || acciaio(Selez.Ctv.Elem[i]);
    auto& n = Nodo(NumNodo);
    candidato = candidato && (n.TipoF == 0 || n.TipoF == 5);
    // The marks say what the node's members admit now: a node marked again
    // after its members changed (a beam made timber, a member moved) keeps
    // none of before; a node the clean-up split a column at keeps its mark.
    n.NodoScar = !candidato;
    n.NodoPoss = n.PossibileDaPulizia;
    if (!candidato)
        return;
    TEnumUnioni k = UNI_none;
    // Called with all flags false: no manual choice and no calculation, since only the existence
    // of a type matters here. A UNI_none result leaves NodoPoss as it was set above.
    IdentificaTipoUnionePossibile(NumNodo, false, false, false, k);
    if (k != UNI_none)
        Nodo(NumNodo).NodoPoss = true;
}

// Nodes are numbered from 1. Each pass reloads Selez, so whatever selection was held before the
// call is lost.
void TUdf_Dati::MarcaNodiConUnioniPossibili()
{
    auto& p = vantor::progresso();
    p.SetText("Riconoscimento Unioni Possibili");
    p.SetMaximum(NumNodi);
    p.SetValue(0);
    p.Show();
    for (int32_t i = 1; i <= NumNodi; ++i) {
        p.SetValue(i);
        vantor::ElaboraMessaggi();
        MarcaNodoConUnioniPossibili(i);
    }
    p.Close();
}

} // namespace udf
