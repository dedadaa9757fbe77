/*
 * Builds the data for two kinds of printed drawing: the scheme of a frame in its own vertical
 * plane, and the diagram of one force component over a plate group. A frame scheme projects its
 * fixed lines on one axis, then adds members, walls and the nodes they share, with the loads of a
 * chosen action. A plate diagram reads or envelopes the solver's values per element, flattens the
 * elements to faces with vertex values, and isolines are then cut from those faces. Model and
 * solver numbering starts at 1, and unusable input mostly gives an empty result instead of an
 * error.
 */
#include "checks/results/UStampaSchemiTelai.h"

#include <tuple>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

// Walks the valid actions in model order and keeps those a scheme can show, so the result is
// shorter than the model's list whenever kinds 3 to 8 occur.
std::vector<TAzioneSchemaTelaio> AzioniSchemiTelai(const nubrel::TInputMovra& m)
{
    std::vector<TAzioneSchemaTelaio> r;
    const auto azioni = m.DatiGenModello.GetAzioniValide();
    const auto& ut = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    int utente = 0;
    for (std::size_t j = 0; j < azioni.size(); ++j) {
        const int tipo = azioni[j];
        // Thermal, seismic and torsion actions carry no loads on members.
        if (tipo >= 3 && tipo <= 8)
            continue;
        TAzioneSchemaTelaio a;
        // The position counts skipped actions too: for kinds 1, 14, 2, 3, 9 the user action gets
        // 5, not 4, and so still points into the unfiltered list.
        a.Indice = static_cast<int>(j) + 1;
        a.Tipo = tipo;
        if (tipo == 9) {
            // User actions are numbered by their order among the kind 9 entries. SchemaTelaio
            // later uses this number as the index of the user loads and node forces.
            a.NumAzioneUt = ++utente;
            // A number beyond the stored count or the table's limit leaves the text empty, as does
            // a blank name; both then take the numbered default, such as "Azione utente 3".
            if (utente <= ut.NumAzioniUtente && utente <= nubrel::MaxAzioniUtente)
                a.Descrizione = ut.Nomi[utente].substr(0, 12);
            if (a.Descrizione.empty())
                a.Descrizione = "Azione utente " + std::to_string(utente);
        } else {
            a.Descrizione = nubrel::getDescrTipoAzione(tipo);
        }
        r.push_back(a);
    }
    return r;
}

// Scans all members by global number, so the result is in ascending order without duplicates. A
// frame number out of range gives an empty list.
std::vector<int> AsteTelaio(const nubrel::TInputMovra& m, int telaio)
{
    std::vector<int> r;
    if (telaio < 1 || telaio > m.Telai.numElems())
        return r;
    const int n = m.GestioneAste.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(g);
        if (a.Escludi != 0)
            continue;
        if (m.Telai.appartengonoFFTelaio(telaio, a.Filo1, a.Filo2))
            r.push_back(g);
    }
    return r;
}

std::vector<int> PareteTelaio(const nubrel::TInputMovra& m, int telaio)
{
    std::vector<int> r;
    if (telaio < 1 || telaio > m.Telai.numElems())
        return r;
    const int n = m.Muri.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        // Both are outputs of the lookup; the selection needs only the wall itself, while
        // SchemaTelaio asks again to learn the storey.
        int piano = 0, num = 0;
        const nubrel::TMur w = m.Muri.getMuroGlob(g, piano, num);
        if (w.Escludi == 0 && m.Telai.appartengonoFFTelaio(telaio, w.Filo1, w.Filo2))
            r.push_back(g);
    }
    return r;
}

std::pair<double, double> CaricoDistribuitoAsta(const nubrel::TCarDist& ini, const nubrel::TCarDist& fin, int direzione)
{
    // One selector serves both ends, so the start and end values are taken from the same
    // component.
    const auto valore = [direzione](const nubrel::TCarDist& q) -> double {
        switch (direzione) {
        case DCS_LocaleX: return q.QxLoc;
        case DCS_LocaleY: return q.QyLoc;
        case DCS_LocaleZ: return q.QzLoc;
        case DCS_GlobaleX: return q.QxGlob;
        case DCS_GlobaleY: return q.QyGlob;
        case DCS_GlobaleZ: return q.QzGlob;
        default: return 0.0;
        }
    };
    return {valore(ini), valore(fin)};
}

// Fixes the frame's axis first, since every abscissa depends on it, then lays out members, then
// walls. Each of them registers its end nodes through the local `nodo`, which also grows the
// extents.
TSchemaTelaio SchemaTelaio(const nubrel::TInputMovra& m, int telaio, const TAzioneSchemaTelaio* azione, int direzione)
{
    TSchemaTelaio s;
    s.Telaio = telaio;
    if (telaio < 1 || telaio > m.Telai.numElems())
        return s;
    s.Fili = m.Telai.getFili(telaio);
    s.Titolo = "Telaio " + std::to_string(telaio);
    if (azione)
        s.Titolo += " - " + azione->Descrizione;
    // Without fixed lines there is no axis to project on; the scheme comes back with its title
    // only and zero extents.
    if (s.Fili.empty())
        return s;
    // The frame's axis: from its first fixed line towards its last one (or
    // along X when they coincide).
    const auto f0 = m.FiliFissi.getFilo(s.Fili.front());
    const auto f1 = m.FiliFissi.getFilo(s.Fili.back());
    double ux = f1.X - f0.X, uy = f1.Y - f0.Y;
    const double l = std::hypot(ux, uy);
    // Normalising makes the abscissas true lengths in cm. Lines at (0,0) and (300,400) give l =
    // 500 and the direction (0.6, 0.8); a line at (150,200) then falls at 90 + 160 = 250.
    if (l > 1e-6) {
        ux /= l;
        uy /= l;
    } else {
        ux = 1;
        uy = 0;
    }
    // Stored so that TSchemaTelaio::Ascissa gives the same abscissas as the local projection
    // below; the two must stay in step.
    s.OrigineX = f0.X;
    s.OrigineY = f0.Y;
    s.DirezioneX = ux;
    s.DirezioneY = uy;
    // A fixed line off the axis is projected square onto it, and one lying before the first line
    // gets a negative abscissa.
    const auto ascissa = [&](int filo) {
        const auto f = m.FiliFissi.getFilo(filo);
        return (f.X - f0.X) * ux + (f.Y - f0.Y) * uy;
    };
    for (int f : s.Fili)
        s.AscisseFili.push_back(ascissa(f));

    // Starting from reversed limits lets the first node set all four extents. Zeros would wrongly
    // pull the origin into the drawing.
    s.SMin = s.ZMin = std::numeric_limits<double>::max();
    s.SMax = s.ZMax = -std::numeric_limits<double>::max();
    // Adds a node once per fixed line and storey. The extents grow before the duplicate test,
    // because a second member may reach the same node at another height; the node itself keeps the
    // height it was first given.
    const auto nodo = [&](int filo, int piano, double z) {
        const double x = ascissa(filo);
        s.SMin = std::min(s.SMin, x);
        s.SMax = std::max(s.SMax, x);
        s.ZMin = std::min(s.ZMin, z);
        s.ZMax = std::max(s.ZMax, z);
        for (const auto& n : s.Nodi)
            if (n.Filo == filo && n.Piano == piano)
                return;
        int numero = 0;
        try {
            numero = m.GestioneNodi.getIdGlobale(piano, filo);
        } catch (const std::exception&) {
            // A member end off the storey's node list keeps no number.
        }
        TNodoSchemaTelaio nd{filo, piano, numero, 0, 0, x, z};
        // Only user actions carry concentrated forces on the nodes.
        if (azione && azione->Tipo == 9 && azione->NumAzioneUt >= 1 && azione->NumAzioneUt <= nubrel::MaxAzioniUtente) {
            try {
                const nubrel::TNodo mn = m.GestioneNodi.getNodo(piano, filo);
                const auto& f = mn.Forze[azione->NumAzioneUt];
                nd.ForzaVerticale = f[3];
                // The two plan components are projected on the frame's axis: 30 and 40 along the
                // direction (0.6, 0.8) give 18 + 32 = 50. The part square to the frame is not
                // shown.
                nd.ForzaOrizzontale = f[1] * ux + f[2] * uy;
            } catch (const std::exception&) {
                // No node record: no force to draw.
            }
        }
        s.Nodi.push_back(nd);
    };
    for (int g : AsteTelaio(m, telaio)) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(g);
        TAstaSchemaTelaio t;
        t.Numero = g;
        t.Pilastro = a.TipoAsta == nubrel::TTipoAsta::Pilastro || a.TipoAsta == nubrel::TTipoAsta::Asta3DVerticale;
        t.S1 = ascissa(a.Filo1);
        t.S2 = ascissa(a.Filo2);
        // The end's height is its storey level plus the member's own offset, so two members
        // meeting at one node may end at different heights.
        t.Z1 = m.DatiGenModello.getQuotaPiano(a.Piano1) + a.DeltaZIni;
        t.Z2 = m.DatiGenModello.getQuotaPiano(a.Piano2) + a.DeltaZFin;
        if (a.Sezione > 0) {
            try {
                const auto& sz = m.EditorTipologie.Tipologia(a.Sezione);
                t.Sezione = sz.Nome;
                // The section dimension that shows in the drawing depends on how the member
                // stands: a column takes D[1], any other member D[2].
                t.Spessore = t.Pilastro ? sz.D[1] : sz.D[2];
            } catch (const std::exception&) {
                // A member naming a section type that is not there is drawn as a line.
            }
        }
        if (azione) {
            // The pointers stay null for an action kind without distributed loads here, and the
            // member then keeps its zero loads.
            const nubrel::TCarDist* qi = nullptr;
            const nubrel::TCarDist* qf = nullptr;
            switch (azione->Tipo) {
            case 1: qi = &a.GIni, qf = &a.GFin; break;
            case 14: qi = &a.G2Ini, qf = &a.G2Fin; break;
            case 2: qi = &a.QIni, qf = &a.QFin; break;
            case 9:
                // The user load tables are indexed by the action number itself, so it must be
                // checked before either table is touched.
                if (azione->NumAzioneUt >= 1 && azione->NumAzioneUt <= nubrel::MaxAzioniUtente) {
                    qi = &a.CarUtenteIni[azione->NumAzioneUt];
                    qf = &a.CarUtenteFin[azione->NumAzioneUt];
                }
                break;
            default: break;
            }
            if (qi && qf)
                std::tie(t.CaricoIni, t.CaricoFin) = CaricoDistribuitoAsta(*qi, *qf, direzione);
        }
        nodo(a.Filo1, a.Piano1, t.Z1);
        nodo(a.Filo2, a.Piano2, t.Z2);
        s.Aste.push_back(t);
    }
    for (int g : PareteTelaio(m, telaio)) {
        int piano = 0, num = 0;
        const nubrel::TMur w = m.Muri.getMuroGlob(g, piano, num);
        TPareteSchemaTelaio p;
        p.Numero = g;
        p.S1 = ascissa(w.Filo1);
        p.S2 = ascissa(w.Filo2);
        // A wall spans from the level below to its own storey: storey 3 runs from level 2 to level
        // 3. The lower bound keeps storey 0 from asking for level -1.
        p.ZBasso = m.DatiGenModello.getQuotaPiano(std::max(0, piano - 1));
        p.ZAlto = m.DatiGenModello.getQuotaPiano(piano);
        // The four corners reuse nodes already added by the members. As members come first, their
        // offset heights are the ones kept.
        nodo(w.Filo1, std::max(0, piano - 1), p.ZBasso);
        nodo(w.Filo1, piano, p.ZAlto);
        nodo(w.Filo2, piano, p.ZAlto);
        nodo(w.Filo2, std::max(0, piano - 1), p.ZBasso);
        s.Pareti.push_back(p);
    }
    // With nothing drawn the extents still hold the reversed limits, which would give a reader a
    // huge negative size.
    if (s.Vuoto())
        s.SMin = s.SMax = s.ZMin = s.ZMax = 0;
    return s;
}

// ---------------------------------------------------------------------------
// Wall and raft diagrams

const char* NomeComponentePiastraStampa(int c)
{
    // The order is that of the columns in the solver's rows of values, as the component number
    // indexes both. UnitaComponentePiastraStampa also relies on the moments being 3 to 5.
    static const char* const n[NumComponentiPiastraStampa] = {"Nx", "Ny", "Nxy", "Mx", "My", "Mxy", "Qx", "Qy"};
    return c >= 0 && c < NumComponentiPiastraStampa ? n[c] : "";
}

const char* UnitaComponentePiastraStampa(int c) { return c >= 3 && c <= 5 ? "daN*cm/cm" : "daN/cm"; }

std::vector<int> GruppiPiastreStampa(const corlin::TSefInput& in, bool pareti)
{
    std::vector<int> g;
    for (int i = 1; i <= in.NumPiastre && i < static_cast<int>(in.Piastre.size()); ++i) {
        const auto& p = in.Piastre[static_cast<std::size_t>(i)];
        // Entry 0 of the element list is a placeholder, so a group has elements only from size 2
        // on. Groups of a kind other than 1 or 2 appear in neither list.
        if (p.Elementi.size() > 1 && (pareti ? p.Tipo == 1 : p.Tipo == 2))
            g.push_back(i);
    }
    return g;
}

namespace {

using TVet3Stampa = std::array<double, 3>;

TVet3Stampa NodoStampaPiastra(const corlin::TSefInput& in, int i)
{
    // Nodes count from 1; a number outside the table gives the origin instead of reading past its
    // end.
    if (i < 1 || i >= static_cast<int>(in.Nodi.size()))
        return {0, 0, 0};
    const auto& n = in.Nodi[static_cast<std::size_t>(i)];
    return {n.X, n.Y, n.Z};
}

} // namespace

namespace {

// The title of a plate diagram: element, load case, component.
std::string TitoloPiastraStampa(const TDiagrammaPiastraStampa& d, bool seismica)
{
    // A combination is marked max or min only when seismic, as only then are its two parts
    // different fields. A title reads, for instance, "Parete 4 - comb. 3 max - Mx [daN*cm/cm]".
    std::string caso;
    if (d.Tipo == 0)
        caso = "cond. " + std::to_string(d.Condizione);
    else if (d.Tipo == 1)
        caso = "comb. " + std::to_string(d.Condizione) + (seismica ? (d.Parte == 0 ? " max" : " min") : "");
    else
        caso = std::string("inviluppo ") + (d.Parte == 0 ? "max" : "min");
    return std::string(d.Parete ? "Parete " : "Platea ") + std::to_string(d.Numero) + " - " + caso + " - " +
           NomeComponentePiastraStampa(d.Componente) + " [" + UnitaComponentePiastraStampa(d.Componente) + "]";
}

// The faces of group `gruppo` with the values `v` (entry 0 empty, then one
// per element).
void FaccePiastraStampa(const corlin::TSefInput& in, int gruppo, const std::vector<corlin::TSollPiastra>& v,
                        TDiagrammaPiastraStampa& d);

} // namespace

int GruppoInviluppoPiastraStampa(bool parete) { return parete ? corlin::IE_StrutturaCA : corlin::IE_FondazioneA1; }

TDiagrammaPiastraStampa DiagrammaPiastraStampa(const corlin::TSefInput& in, corlin::TDatiCalcoloSEF& calc, int gruppo,
                                               int condizione, corlin::TTipoVerifica tipo, int componente)
{
    // The case kind keeps its default 0, a plain load condition, which is why no envelope object
    // is needed.
    TCasoPiastraStampa caso;
    caso.Numero = condizione;
    caso.Verifica = tipo;
    return DiagrammaPiastraStampa(in, calc, nullptr, gruppo, caso, componente);
}

TDiagrammaPiastraStampa DiagrammaPiastraStampa(const corlin::TSefInput& in, corlin::TDatiCalcoloSEF& calc,
                                               corlin::TPreparaDatiInviluppo* inviluppi, int gruppo,
                                               const TCasoPiastraStampa& caso, int componente,
                                               const std::function<bool()>& interrotto)
{
    // Thrown out of the solver's envelope loop at a stop: not an error.
    struct TLetturaFermata {};
    // The type thrown does not derive from std::exception, so the handler for failed reads below
    // cannot mistake a stop for a failure.
    const auto fermata = [&] {
        if (interrotto && interrotto())
            throw TLetturaFermata{};
    };
    TDiagrammaPiastraStampa d;
    d.Gruppo = gruppo;
    d.Condizione = caso.Numero;
    // Kind, part and component are forced into range here. Later code relies on it: the component
    // indexes the rows of eight values without a further check.
    d.Tipo = std::clamp(caso.Tipo, 0, 2);
    d.Parte = caso.Parte == 0 ? 0 : 1;
    d.Componente = std::clamp(componente, 0, NumComponentiPiastraStampa - 1);
    if (gruppo < 1 || gruppo > in.NumPiastre || gruppo >= static_cast<int>(in.Piastre.size()))
        return d;
    const auto& pg = in.Piastre[static_cast<std::size_t>(gruppo)];
    d.Numero = pg.NumeroGlobale;
    d.Parete = pg.Tipo == 1;
    bool sismica = false;
    if (d.Tipo == 1 && inviluppi)
        try {
            sismica = inviluppi->CombSismica(caso.Verifica, caso.Numero);
        } catch (const std::exception&) {
        }
    // Set before any result is read, so a diagram left empty by missing results or a stop still
    // carries its title.
    d.Titolo = TitoloPiastraStampa(d, sismica);
    if (pg.Elementi.size() < 2)
        return d;
    std::vector<corlin::TSollPiastra> v;
    try {
        if (d.Tipo == 0) {
            fermata();
            v = calc.getDiagPiastre(gruppo, caso.Numero, caso.Verifica);
        } else {
            if (!inviluppi)
                return d;
            const int gi = GruppoInviluppoPiastraStampa(d.Parete);
            const std::size_t ne = pg.Elementi.size() - 1;
            std::vector<double> mn, mx;
            // Called back for each load condition the envelope needs. It flattens each element's
            // five rows of eight values into 40 consecutive ones: entry 99 is element 3, row 2,
            // column 3. Elements without results stay at zero.
            const auto valori = [&](int c) {
                fermata();
                const auto x = calc.getDiagPiastre(gruppo, c, caso.Verifica);
                std::vector<double> r(40 * ne, 0.0);
                for (std::size_t k = 0; k < ne && k + 1 < x.size(); ++k)
                    for (std::size_t i = 0; i < 40; ++i)
                        r[40 * k + i] = x[k + 1][i / 8][i % 8];
                return r;
            };
            if (d.Tipo == 1) {
                if (caso.Numero < 1 || caso.Numero > inviluppi->getDatiInviluppi(caso.Verifica))
                    return d;
                // A heap copy: the definition's coefficient table is large.
                auto def = std::make_unique<corlin::TDatiInviluppo>();
                inviluppi->getDatiInviluppoCombSingola(caso.Verifica, caso.Numero, *def);
                inviluppi->InviluppoValoriUtente(*def, gi, 40 * ne, valori, mn, mx);
            } else {
                if (inviluppi->getDatiInviluppi(caso.Verifica) < 1)
                    return d;
                inviluppi->InviluppoValori(caso.Verifica, gi, 40 * ne, valori, mn, mx);
            }
            // Both routes above fill the least and largest fields together; the part chooses which
            // one is drawn.
            const auto& e = d.Parte == 0 ? mx : mn;
            if (e.size() < 40 * ne)
                return d;
            // The flat field goes back to the solver's layout, with entry 0 left empty, so that
            // the faces are built the same way for all load cases.
            v.assign(ne + 1, corlin::TSollPiastra{});
            for (std::size_t k = 0; k < ne; ++k)
                for (std::size_t i = 0; i < 40; ++i)
                    v[k + 1][i / 8][i % 8] = e[40 * k + i];
        }
    } catch (const TLetturaFermata&) {
        // Faces are added only after the whole reading has succeeded, so a stop leaves none
        // behind.
        d.Interrotto = true;
        return d;
    } catch (const std::exception&) {
        return d;
    }
    FaccePiastraStampa(in, gruppo, v, d);
    return d;
}

namespace {

void FaccePiastraStampa(const corlin::TSefInput& in, int gruppo, const std::vector<corlin::TSollPiastra>& v,
                        TDiagrammaPiastraStampa& d)
{
    // The caller must have checked the group number and that it holds at least one element, as
    // element 1 is read without a test.
    const auto& pg = in.Piastre[static_cast<std::size_t>(gruppo)];
    // The plane of the drawing: a wall (normal nearly horizontal) seen
    // square along its normal, the abscissa horizontal and the height up; a
    // raft from above.
    const auto& e1 = pg.Elementi[1];
    const TVet3Stampa a = NodoStampaPiastra(in, e1.Nodi[0]), b = NodoStampaPiastra(in, e1.Nodi[1]),
                      c = NodoStampaPiastra(in, e1.Nodi[2]);
    const TVet3Stampa u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    // The cross product of two edges of the first element gives the normal, and that one element
    // sets the drawing plane for the whole group.
    TVet3Stampa n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
    const double ln = std::hypot(n[0], n[1], n[2]);
    bool verticale = d.Parete;
    double ax = 1, ay = 0;
    // Three nodes in line give no normal. The group's own kind then decides between elevation and
    // plan, with the abscissa along X.
    if (ln > 0) {
        for (double& x : n)
            x /= ln;
        // The geometry overrides the group's kind: a vertical component under 0.5 means a plane
        // steeper than 60 degrees.
        verticale = std::abs(n[2]) < 0.5;
        const double lh = std::hypot(n[0], n[1]);
        if (verticale && lh > 0) {
            // The abscissa is the horizontal part of the normal turned by 90 degrees: a normal (0,
            // -1, 0) gives the axis (1, 0). Reversing the element's node order would mirror the
            // drawing.
            ax = -n[1] / lh;
            ay = n[0] / lh;
        }
    }
    // The first vertex sets the extents outright; otherwise the zero defaults would count as a
    // value and a position.
    bool primo = true;
    for (std::size_t e = 1; e < pg.Elementi.size(); ++e) {
        const auto& el = pg.Elementi[e];
        TFacciaPiastraStampa f;
        for (int k = 0; k < el.NumVertici(); ++k) {
            const TVet3Stampa p = NodoStampaPiastra(in, el.Nodi[static_cast<std::size_t>(k)]);
            const std::array<double, 2> q =
                verticale ? std::array<double, 2>{p[0] * ax + p[1] * ay, p[2]} : std::array<double, 2>{p[0], p[1]};
            // Row and column are the vertex and the component. An element beyond the results is
            // still drawn, with value 0, which also enters the value range.
            const double x = e < v.size() ? v[e][static_cast<std::size_t>(k)][static_cast<std::size_t>(d.Componente)]
                                          : 0.0;
            f.Punti.push_back(q);
            f.Valori.push_back(x);
            if (primo) {
                d.UMin = d.UMax = q[0];
                d.WMin = d.WMax = q[1];
                d.VMin = d.VMax = x;
                primo = false;
            } else {
                d.UMin = std::min(d.UMin, q[0]);
                d.UMax = std::max(d.UMax, q[0]);
                d.WMin = std::min(d.WMin, q[1]);
                d.WMax = std::max(d.WMax, q[1]);
                d.VMin = std::min(d.VMin, x);
                d.VMax = std::max(d.VMax, x);
            }
        }
        d.Facce.push_back(std::move(f));
    }
}

} // namespace

std::vector<double> LivelliIsolineePiastra(double vMin, double vMax, int numColori)
{
    std::vector<double> l;
    // At least two bands are needed for one inner border. From 0 to 100 with 5 colours the levels
    // are 20, 40, 60 and 80.
    numColori = std::clamp(numColori, 2, 20);
    const double campo = vMax - vMin;
    // Written as a negation so that a NaN range is refused along with a zero or reversed one.
    if (!(campo > 0) || !std::isfinite(campo))
        return l;
    for (int b = 1; b < numColori; ++b)
        l.push_back(vMin + campo * b / numColori);
    return l;
}

// Gives one entry per level in the order received, even when no face crosses it, so the result can
// be matched to the levels by index.
std::vector<TIsolineaPiastraStampa> IsolineePiastraStampa(const TDiagrammaPiastraStampa& d,
                                                          const std::vector<double>& livelli)
{
    std::vector<TIsolineaPiastraStampa> r;
    r.reserve(livelli.size());
    for (double L : livelli) {
        TIsolineaPiastraStampa iso;
        iso.Livello = L;
        for (const auto& f : d.Facce) {
            const std::size_t n = std::min(f.Punti.size(), f.Valori.size());
            // A face with vertices 0 to 3 gives the triangles 0-1-2 and 0-2-3; one with fewer than
            // three vertices gives none.
            for (std::size_t t = 1; t + 1 < n; ++t) {
                const std::array<std::size_t, 3> k{0, t, t + 1};
                std::array<double, 2> q[2];
                int m = 0;
                for (int e = 0; e < 3 && m < 2; ++e) {
                    const std::size_t a = k[static_cast<std::size_t>(e)], b = k[static_cast<std::size_t>((e + 1) % 3)];
                    const double va = f.Valori[a], vb = f.Valori[b];
                    // Each vertex is either at or above the level, or below it. Going round a
                    // triangle the class changes on no edge or on exactly two, so a crossing
                    // always yields a pair of points.
                    if ((va >= L) == (vb >= L))
                        continue;
                    // The classes differ, so va != vb.
                    const double s = (L - va) / (vb - va);
                    // The point lies at the fraction s of the edge: values 10 and 30 with level 15
                    // give s = 0.25, a quarter of the way from a to b.
                    q[m++] = {f.Punti[a][0] + s * (f.Punti[b][0] - f.Punti[a][0]),
                              f.Punti[a][1] + s * (f.Punti[b][1] - f.Punti[a][1])};
                }
                if (m == 2)
                    iso.Segmenti.push_back({q[0], q[1]});
            }
        }
        r.push_back(std::move(iso));
    }
    return r;
}

} // namespace checks
