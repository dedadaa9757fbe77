/*
 * Aligns the levels of a row of picked nodes along a straight line and writes the result into the
 * model. AssegnaDatiAllineaQuote checks the pick and fills the TDatiAllineaQuote that the reading,
 * computing and writing functions take. ValoriAllineaQuote and CalcolaQuote only read the model;
 * AssegnaQuote alone changes it, and it makes its checks on every value before the first write.
 * Fixed lines, column records and nodes are then updated together, so that they describe the same
 * geometry.
 */
#include "modeleditor/UAllineaQuoteMod3D.h"

#include <cmath>
#include <cstdio>

#include "modeleditor/UServiziMod3D.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

using namespace nubrel;
using vantor::EMovra;

namespace {

int32_t InfoAllinea() { return GetEventoModifica_Info(CodiceElemento::Nodi, CodiceOperazione::ModificatiPiu, {6}); }

std::string Cm1(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// A section number of 0 or below means that no column stands there. Without this test a height
// would be written into an empty record.
void VerificaPilastro(const TInputMovra& m, int filo, int piano)
{
    if (m.Pilastri.getPilastro(filo, piano).Sezione <= 0)
        throw EMovra("Il filo " + std::to_string(filo) + " non ha un pilastro al piano " + std::to_string(piano));
}

// The calculation meshes a raft, plate or vault panel on the plane of its
// vertices' nodes and refuses one whose vertices leave that plane: a
// corner moved off it is refused here, before anything is written, with
// the panel named, rather than found at the next calculation.
void ControllaPiastrePiane(const TInputMovra& m, int piano, const std::vector<int>& fili,
                           const std::vector<float>& quote)
{
    for (const auto& [coll, nome] : {std::pair<const TSolai*, const char*>{&m.SolaiPlatee, "La platea "},
                                     std::pair<const TSolai*, const char*>{&m.Volte, "La volta "}})
        for (int n = 1; n <= coll->numElementi(piano); ++n) {
            // Panels, their vertices and fixed lines are numbered from 1, the polygon's points
            // from 0: vertex i is point i - 1.
            const TSol s = coll->getMaglia(n, piano);
            auto p = PoligonoPiastra3D(m, *coll, n, piano);
            bool mossa = false;
            for (int i = 1; i <= s.NumVertici && static_cast<std::size_t>(i) <= p.size(); ++i)
                // The last value given to a line is the one written.
                for (std::size_t k = fili.size(); k-- > 0;)
                    if (fili[k] == s.Vertici[i]) {
                        // The corner is shifted by the change of its node, read from the model as
                        // it stands, so this check has to run before the nodes are moved.
                        const float z0 = m.GestioneNodi.getNodo(piano, fili[k]).Z;
                        p[static_cast<std::size_t>(i - 1)].Z += quote[k] - z0;
                        mossa = mossa || quote[k] != z0;
                        break;
                    }
            // A panel with no moved corner is passed over, so one that is already out of plane
            // does not block an unrelated alignment. A triangle can take any levels; a flat
            // four-cornered panel with one corner raised by 50 cm is refused.
            if (mossa && !PuntiComplanari(p))
                throw EMovra(nome + std::to_string(n) + " del piano " + std::to_string(piano) + " (fili " +
                             coll->getElencoFiliFissi(piano, n) +
                             ") non giacerebbe più su un piano: il calcolo non potrebbe generarne la mesh. "
                             "Dare ai suoi vertici quote che stiano su un piano");
        }
}

} // namespace

TDatiAllineaQuote AssegnaDatiAllineaQuote(const TInputMovra& m, const std::vector<TInfoElemMod3d>& sel,
                                          TModoAllineaQuote modo)
{
    // Slot 0 is not an element, so a list of three entries holds two nodes. An empty list gives -1
    // and is refused by the same test.
    const int n = static_cast<int>(sel.size()) - 1;
    if (n < 2)
        throw EMovra("E' necessario selezionare almeno due nodi");
    TDatiAllineaQuote d;
    d.Modo = modo;
    // The first picked node sets the storey that the others must share.
    d.pianoCor = sel[1].piano;
    for (int i = 1; i <= n; ++i) {
        const auto& e = sel[static_cast<std::size_t>(i)];
        if (e.tipo != TTipoElemMod3d::EM_Nodo)
            throw EMovra("E' necessario selezionare almeno due nodi");
        if (e.piano != d.pianoCor)
            throw EMovra("E' necessario selezionare nodi appartenenti allo stessi piano");
        if (m.GestioneNodi.getNodo(e.piano, e.num).Tipo != 0 || e.num > m.FiliFissi.numFili())
            throw EMovra("E' necessario selezionare nodi generati da fili fissi");
        // Picking order is kept, since CalcolaQuote takes the first and last entries as the ends
        // of its line. A node picked twice is listed twice.
        d.numeriFili.push_back(e.num);
    }
    return d;
}

TModoAllineaQuote ModoEffettivo(const TDatiAllineaQuote& d)
{
    // Storey 0 has no columns below its nodes, so only the lines' own levels can be moved there.
    // The stored Modo is left as chosen, which is why the other functions ask here instead of
    // reading it.
    return d.pianoCor == 0 ? TModoAllineaQuote::FiliFissi : d.Modo;
}

std::vector<float> ValoriAllineaQuote(const TInputMovra& m, const TDatiAllineaQuote& d)
{
    std::vector<float> v;
    for (int f : d.numeriFili) {
        switch (ModoEffettivo(d)) {
        case TModoAllineaQuote::Pilastri: v.push_back(m.Pilastri.getPilastro(f, d.pianoCor).Altezza); break;
        case TModoAllineaQuote::FiliFissi: v.push_back(m.FiliFissi.getFilo(f).Z); break;
        case TModoAllineaQuote::Quota: {
            const auto p = m.Pilastri.getPilastro(f, d.pianoCor);
            // A column starting at 300 with a height of 320 shows 620.
            v.push_back(p.QuotaIni + p.Altezza);
            break;
        }
        }
    }
    return v;
}

std::string PrefissoAllineaQuote(TModoAllineaQuote modo)
{
    return modo == TModoAllineaQuote::FiliFissi ? "Filo " : "Pilastro ";
}

std::vector<std::string> IntestazioniAllineaQuote(TModoAllineaQuote modo)
{
    if (modo == TModoAllineaQuote::FiliFissi)
        return {"N. filo", "Quota"};
    return {"N. pil.", "Altezza"};
}

std::vector<float> CalcolaQuote(const TInputMovra& m, const TDatiAllineaQuote& d, float primo, float ultimo)
{
    if (d.numeriFili.size() < 2)
        throw EMovra("E' necessario selezionare almeno due nodi");
    const auto a = m.FiliFissi.getFilo(d.numeriFili.front()), b = m.FiliFissi.getFilo(d.numeriFili.back());
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, l2 = dx * dx + dy * dy;
    // l2 is a squared length, so the limit of 0.01 refuses ends less than 0.1 apart in plan, and
    // it keeps the division below away from zero.
    if (l2 < 0.01)
        throw EMovra("Il primo e l'ultimo filo coincidono in pianta: la retta delle quote non è definita");
    std::vector<float> v;
    for (int f : d.numeriFili) {
        const auto p = m.FiliFissi.getFilo(f);
        const double t = ((double(p.X) - a.X) * dx + (double(p.Y) - a.Y) * dy) / l2;
        v.push_back(static_cast<float>(primo + t * (double(ultimo) - primo)));
    }
    return v;
}

void AssegnaQuote(TInputMovra& m, const TDatiAllineaQuote& d, const std::vector<float>& valori)
{
    if (valori.size() != d.numeriFili.size() || valori.empty())
        throw EMovra("Il numero dei valori non corrisponde a quello degli elementi selezionati");
    const auto modo = ModoEffettivo(d);
    // The node each value moves, and the level it goes to: the top of the
    // column (on its storey), or the foot of the line (on storey 0). The
    // solver's model is made of the nodes: the columns' records, which the
    // checks, drawings and report read, and the nodes must tell one geometry.
    const int pianoNodo = modo == TModoAllineaQuote::FiliFissi ? 0 : d.pianoCor;
    const double base0 = m.DatiGenModello.getQuotaPiano(0);
    std::vector<float> quoteNodi;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        const int f = d.numeriFili[i];
        m.FiliFissi.getFilo(f);
        // A NaN would pass the negative-height tests below, since its comparisons are false, so it
        // is stopped here.
        if (!std::isfinite(valori[i]))
            throw EMovra("Valore non valido per il filo " + std::to_string(f));
        if (f > m.GestioneNodi.numElementi(pianoNodo))
            throw EMovra("Il filo " + std::to_string(f) + " non ha un nodo al piano " + std::to_string(pianoNodo));
        double z;
        if (modo == TModoAllineaQuote::FiliFissi) {
            // A line's level is relative to the level of storey 0, while nodes hold absolute
            // levels: with storey 0 at -50, a value of 20 puts the node at -30.
            z = base0 + valori[i];
        } else {
            VerificaPilastro(m, f, d.pianoCor);
            const auto p = m.Pilastri.getPilastro(f, d.pianoCor);
            // Both column modes are brought to a height first. For a column starting at 300, a
            // height of 320 and a top level of 620 both give h = 320 and z = 620. A height of
            // exactly 0 is accepted.
            const double h = modo == TModoAllineaQuote::Pilastri ? valori[i] : valori[i] - double(p.QuotaIni);
            if (h < 0)
                throw EMovra("L'altezza del pilastro sul filo " + std::to_string(f) + " sarebbe negativa (" + Cm1(h) +
                             " cm)");
            z = double(p.QuotaIni) + h;
        }
        // The column standing on the node keeps its top: its height is what
        // is left above the node.
        const int sopra = pianoNodo + 1;
        if (sopra <= MaxPiani && m.Pilastri.getPilastro(f, sopra).Sezione > 0) {
            const auto q = m.Pilastri.getPilastro(f, sopra);
            // If the column above ends at 900, moving the node to 620 leaves it 280; moving it to
            // 950 would leave -50 and is refused.
            if (double(q.QuotaFin) - z < 0)
                throw EMovra("L'altezza del pilastro sul filo " + std::to_string(f) + " al piano " +
                             std::to_string(sopra) + " sarebbe negativa (" + Cm1(double(q.QuotaFin) - z) + " cm)");
        }
        quoteNodi.push_back(static_cast<float>(z));
    }
    // Last check before writing: an error thrown up to this point leaves the model as it was.
    ControllaPiastrePiane(m, pianoNodo, d.numeriFili, quoteNodi);
    const int32_t info = InfoAllinea();
    // The model has no setter for a fixed line's level or a column's height:
    // the two tables are journaled here, in the model's own undo groups.
    IRegistroModifiche* r = m.GestioneNodi.getRegistro();
    if (modo == TModoAllineaQuote::FiliFissi)
        ModificaConSnapshot(r, m.FiliFissi.Dati(), [&](std::vector<TFilo>& fili) {
            for (std::size_t i = 0; i < valori.size(); ++i)
                fili[static_cast<std::size_t>(d.numeriFili[i] - 1)].Z = valori[i];
        }, info, false);
    // The lambda writes through Mut rather than its argument, so the changes have to stay within
    // the Pilastri table handed to the snapshot.
    ModificaConSnapshot(r, m.Pilastri.Dati(), [&](std::vector<std::vector<TPilastro>>&) {
        for (std::size_t i = 0; i < valori.size(); ++i) {
            const int f = d.numeriFili[i];
            const float z = quoteNodi[i];
            // On storey 0 no column ends at the node, so only the one standing on it changes.
            if (pianoNodo > 0) {
                TPilastro& p = m.Pilastri.Mut(f, pianoNodo);
                p.QuotaFin = z;
                p.Altezza = z - p.QuotaIni;
            }
            // Same condition as in the checking loop above, which has already refused a negative
            // height for this column. The two must stay alike.
            if (pianoNodo + 1 <= MaxPiani && m.Pilastri.getPilastro(f, pianoNodo + 1).Sezione > 0) {
                TPilastro& q = m.Pilastri.Mut(f, pianoNodo + 1);
                q.QuotaIni = z;
                q.Altezza = q.QuotaFin - z;
            }
        }
    }, info, false);
    for (std::size_t i = 0; i < valori.size(); ++i) {
        const int f = d.numeriFili[i];
        const TNodo n = m.GestioneNodi.getNodo(pianoNodo, f);
        // The node gets the very float stored in the columns, so the two agree exactly. Nodes
        // already at that level are not written again; plan coordinates are passed back unchanged.
        if (n.Z != quoteNodi[i])
            m.GestioneNodi.setCoordinate(pianoNodo, f, n.X, n.Y, quoteNodi[i], false);
    }
    // Closes the group after both tables and the nodes are written, so that one undo takes back
    // the whole alignment.
    m.terminaGruppoOpInput(info);
}

} // namespace modeleditor
