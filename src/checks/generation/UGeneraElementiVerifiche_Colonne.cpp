// Columns: vertical chains of column members from a foot up to the first node
// where something else is attached, written to ".Colonne" with each member
// marked by its column number.
#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UFileMomentiMinimiPilastri.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace genver;

namespace {

// The column's reinforced-concrete jacket: the number (from 1, as the
// section type keeps it) of the first strengthening type of kind 15 on the
// section type, -1 when it has none. Only a rectangular section has its
// jacket worked into the check (the enlarged monolithic section of
// Circolare 2019 C8.7.4.2.1); any other shape keeps -1, so that its plain
// results are never reported as those of a jacketed column.
int32_t NumeroCamiciaCAColonna(const nubrel::TInputMovra& m, const vantor2::TSezione& sez)
{
    if (sez.TipoMateriale != checkdata::MatCA || FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare)
        return -1;
    const auto& cons = m.EditorConsolidamenti;
    for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
        const int numero = sez.Consolidamenti[k];
        if (numero >= 1 && numero <= cons.Conta() && cons.Tipo(numero - 1).Tipo == vantor2::ctAllargamentoPilastro)
            return numero;
    }
    return -1;
}

// Foot and top of a column member: the end on the lower storey (the lower
// one when both lie on one storey) is the foot.
bool gcolPiedeInizio(const TContesto& c, const nubrel::TAstaMovra& a)
{
    if (a.Piano1 != a.Piano2)
        return a.Piano1 < a.Piano2;
    return c.PuntoAsse(a, true).Z <= c.PuntoAsse(a, false).Z;
}

struct TGeneraColonne {
    TContesto& c;
    int numero = 1; // the column being built; its record is numero - 1
    checkdata::TColonna col;
    std::vector<nubrel::TPianoNum> membri;
    std::vector<uint8_t> filoDuttilita;

    explicit TGeneraColonne(TContesto& ctx) : c(ctx)
    {
        filoDuttilita.assign(static_cast<std::size_t>(c.Modello.FiliFissi.numFili()) + 1, 0);
    }

    // Things attached at the top node of a column member other than the
    // column itself: beams, walls, floor meshes, plates, nodal loads.
    int Attacchi(const nubrel::TAstaMovra& a, int piano, int nodo) const
    {
        int n = 0;
        for (const auto& pn : c.AsteNodo(piano, nodo)) {
            const auto& b = c.Asta(pn.Piano, pn.Num);
            if (eTrave(b) && b.Sezione > 0)
                ++n;
        }
        if (n > 0)
            return n;
        const auto& muri = c.Modello.Muri;
        for (int s = piano; s <= piano + 1 && s <= nubrel::MaxPiani; ++s)
            for (int w = 1; w <= muri.numElementi(s); ++w) {
                const auto m = muri.getMuro(w, s);
                if (m.Filo1 == nodo || m.Filo2 == nodo)
                    ++n;
            }
        if (n > 0)
            return n;
        const auto& solai = c.Modello.SolaiMaglie;
        if (piano <= nubrel::MaxPiani)
            for (int k = 1; k <= solai.numElementi(piano); ++k) {
                const auto m = solai.getMaglia(k, piano);
                for (int v = 1; v <= m.NumVertici && v <= nubrel::TSol::MaxVertici; ++v)
                    if (m.Vertici[v] == nodo)
                        ++n;
            }
        if (n > 0)
            return n;
        if (PiastraNodoColonna(piano, nodo) != 0)
            return 1;
        if (FormaTipologia(c.Forma(a)) != TFormaTipologia::Profilato && c.CaricoNodale(piano, nodo))
            return 1;
        return 0;
    }

    // A wall ending on the node, of its storey or of the one above.
    bool MuroSuNodo(int piano, int nodo, bool soloCa) const
    {
        const auto& muri = c.Modello.Muri;
        for (int s = piano; s <= piano + 1 && s <= nubrel::MaxPiani; ++s)
            for (int w = 1; w <= muri.numElementi(s); ++w) {
                const auto m = muri.getMuro(w, s);
                if ((m.Filo1 == nodo || m.Filo2 == nodo) && (!soloCa || m.TipoMateriale == checkdata::MatCA))
                    return true;
            }
        return false;
    }
    bool MuroCaSuNodo(int piano, int nodo) const { return MuroSuNodo(piano, nodo, true); }

    // Going down the fixed line from the foot: a storey where the line has at
    // most one member, no wall and is a foundation node.
    bool PiedeSuFondazione(int piano, int nodo) const
    {
        for (int s = piano; s >= 0; --s) {
            if (nodo > c.Modello.GestioneNodi.numElementi(s))
                continue;
            if (c.AsteNodo(s, nodo).size() <= 1 && !MuroSuNodo(s, nodo, false) &&
                c.NodoDiFondazione(s, nodo))
                return true;
        }
        return false;
    }

    int PiastraNodoColonna(int piano, int nodo) const { return c.PiastraNodo(piano, nodo); }

    // The member joins the column and takes its number.
    void AggiungiElementoColonna(nubrel::TPianoNum pn)
    {
        c.Modello.GestioneAste.setIndiceVerifica(pn.Piano, pn.Num, numero);
        membri.push_back(pn);
    }

    void AzzeraColonna()
    {
        col.Clear();
        membri.clear();
    }

    void InizializzaColonna(const nubrel::TAstaMovra& a, nubrel::TPianoNum pn)
    {
        const auto& sez = c.Modello.EditorTipologie.Tipologia(a.Sezione);
        col.TipoCampata = 1;
        col.Tipologia = a.Sezione;
        col.Forma = static_cast<char16_t>(sez.Forma);
        col.Cop = c.Modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3];
        col.Mater = sez.TipoMateriale;
        col.Mat_CA.SezComp =
            sez.TipoMateriale == checkdata::MatCA && FormaTipologia(sez.Forma) == TFormaTipologia::Composta;
        col.Mat_ME.Isolatore =
            sez.TipoMateriale == checkdata::MatAcciaio && (FormaTipologia(sez.Forma) == TFormaTipologia::Isolatore ||
                                                           FormaTipologia(sez.Forma) == TFormaTipologia::Pendolo);
        if (sez.TipoMateriale == checkdata::MatCA) {
            auto v = col.Mat_CA.V();
            v.Set<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons, NumeroCamiciaCAColonna(c.Modello, sez));
            v.SetBool(checkdata::TColonna_Mat_CA::EseguiVerificaTorsione,
                      checkdata::VerificaTorsionePilastroRichiesta(c.Modello, pn.Piano, pn.Num));
        }
        col.Piano = std::max<int>(a.Piano1, a.Piano2);
        col.Filo = a.Filo1;
        // A member continuing another one takes that member's line.
        if (a.AstaContinuazione > 0 && a.AstaContinuazione <= c.Modello.GestioneAste.getNumElemsGlob())
            col.Filo = c.Modello.GestioneAste.getAstaGlob(a.AstaContinuazione).Filo1;
        col.AzzeraRisultatiVerifiche();
    }

    void ScriviColonna()
    {
        if (membri.empty())
            return;
        auto& L = col.Aste;
        L.SettaLen(static_cast<int32_t>(membri.size()));
        col.Luce = 0;
        for (std::size_t i = 0; i < membri.size(); ++i) {
            const auto& pn = membri[i];
            const auto& a = c.Asta(pn.Piano, pn.Num);
            const bool pi = gcolPiedeInizio(c, a);
            const std::size_t k = i + 1;
            const int g = c.Glob(pn.Piano, pn.Num);
            L.Id[k] = {g, std::max<int>(a.Piano1, a.Piano2), pn.Num};
            L.Segmenti[k] = static_cast<uint8_t>(std::min(c.ContaElementiSefAsta(g), 255));
            L.NonInvert[k] = pi ? 1 : 0;
            const auto piede = c.PuntoAsse(a, pi), testa = c.PuntoAsse(a, !pi);
            L.Luci[k] = std::fabs(testa.Z - piede.Z);
            L.Quote[k] = piede.Z;
            L.Quote[k + 1] = testa.Z;
            L.AlzoRad[k] = 0;
            col.Luce += L.Luci[k];
            col.Piano = std::max<int32_t>(col.Piano, std::max<int>(a.Piano1, a.Piano2));
            if (k == 1) {
                L.Nodi[1] = pi ? a.Filo1 : a.Filo2;
                col.Np = L.Nodi[1];
                col.PNp = static_cast<uint8_t>(pi ? a.Piano1 : a.Piano2);
                col.Pp = c.PuntoAsse(a, pi);
            }
            L.Nodi[k + 1] = pi ? a.Filo2 : a.Filo1;
            col.Nt = L.Nodi[k + 1];
            col.PNt = static_cast<uint8_t>(pi ? a.Piano2 : a.Piano1);
            col.Pt = testa;
        }
        col.NPlateaP = PiastraNodoColonna(col.PNp, col.Np);
        col.NPlateaT = PiastraNodoColonna(col.PNt, col.Nt);
        col.NumElemNp = c.ContaConnessioniNodo(col.PNp, col.Np) - 1;
        col.NumElemNt = c.ContaConnessioniNodo(col.PNt, col.Nt) - 1;
        col.HMaxTraCaTesta = AltezzaTraviNodoColonna(col.PNt, col.Nt);
        col.HMaxTraCaPiede = AltezzaTraviNodoColonna(col.PNp, col.Np);
        col.SpostaSollTesta = col.HMaxTraCaTesta > 0;
        col.SpostaSollPiede = col.HMaxTraCaPiede > 0;
        col.SopraElevazione = col.AmplSollSovrElev = false;
        // An existing column, its concrete or steel from tests (the
        // storey's column steels): its bar minima and detailing waived.
        col.Esistente = col.Mater == checkdata::MatCA &&
                        EsistenteSezioneCA(c.Modello, col.Tipologia, col.Piano, true,
                                           AcciaioFerriAstaCA(c.Modello, membri.front().Piano, membri.front().Num));

        auto att = [&](int kind, int comb, int sub) {
            return checkdata::VerificaAttivaDaPreferenze(kind, comb, sub, c.Valutazione);
        };
        auto& vs = col.VerSle;
        vs = {};
        if (col.Mater == checkdata::MatCA && !col.Mat_CA.SezComp) {
            // The concrete columns' service checks as their preferences ask.
            auto pil = [&](int comb, int sub) {
                return checkdata::VerificaAttivaDaPreferenze(checkdata::PreferenzeVerifiche(), 3, comb, sub,
                                                             c.Valutazione ? 1 : 0, {});
            };
            vs.Rt = pil(0, 0); vs.Rf = pil(0, 2);
            vs.Ft = pil(1, 0); vs.Ff = pil(1, 2);
            vs.Qt = pil(2, 0); vs.Qf = pil(2, 2);
        } else if (col.Mater == checkdata::MatAcciaio) {
            vs.Rt = att(5, 0, 0); vs.Ft = att(5, 1, 0); vs.Qt = att(5, 2, 0);
        } else if (col.Mater == checkdata::MatLegno) {
            vs.Rt = att(4, 0, 0); vs.Rd = att(4, 0, 1);
            vs.Ft = att(4, 1, 0); vs.Fd = att(4, 1, 1);
            vs.Qt = att(4, 2, 0); vs.Qd = att(4, 2, 1);
        }
        const bool ntc2018 = c.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == vantor::TNormativa::DM2018;
        col.NodoPiedeFondazione = ntc2018 && c.NodoDiFondazione(col.PNp, col.Np);

        // Ductility check on the lowest qualifying column of each fixed line.
        col.EseguiDuttilita = false;
        const bool suFilo = col.Np >= 1 && col.Np < static_cast<int>(filoDuttilita.size());
        if (!c.Valutazione && checkdata::PreferenzeVerifiche().Varie.TipoVerificaDuttilita > 0 && suFilo &&
            filoDuttilita[static_cast<std::size_t>(col.Np)] == 0)
            col.EseguiDuttilita = !MuroCaSuNodo(col.PNt, col.Nt) && PiedeSuFondazione(col.PNp, col.Np);

        if (col.Luce > 1.0f) {
            col.FileWrite(numero - 1);
            if (col.EseguiDuttilita)
                filoDuttilita[static_cast<std::size_t>(col.Np)] = 1;
            ++numero;
        } else {
            for (const auto& pn : membri)
                c.Modello.GestioneAste.setIndiceVerifica(pn.Piano, pn.Num, 0);
        }
    }

    // Half the depth of the deepest concrete beam at a column end (at most
    // 30, and nothing when it reaches half the column).
    float AltezzaTraviNodoColonna(int piano, int nodo) const
    {
        const auto& tip = c.Modello.EditorTipologie;
        float h = 0;
        for (const auto& pn : c.AsteNodo(piano, nodo)) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            if (!eTrave(a) || a.Sezione < 1 || a.Sezione > tip.numTipologie())
                continue;
            const auto& s = tip.Tipologia(a.Sezione);
            if (FormaTipologia(s.Forma) == TFormaTipologia::Profilato ||
                FormaTipologia(s.Forma) == TFormaTipologia::Vuota || s.TipoMateriale != checkdata::MatCA)
                continue;
            h = std::max(h, s.D[2] / 2.0f);
        }
        h = std::min(h, 30.0f);
        return h > col.Luce / 2 ? 0.0f : h;
    }

    // The next column member standing on (piano, nodo).
    bool Cerca(int piano, int nodo, nubrel::TPianoNum& trovato) const
    {
        const auto& ga = c.Modello.GestioneAste;
        for (const auto& pn : c.AsteNodo(piano, nodo)) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            if (!eColonna(a) || ga.escludiVerifiche(pn.Piano, pn.Num) || a.IndiceVerifica != 0 || a.NonModellata != 0)
                continue;
            const bool pi = gcolPiedeInizio(c, a);
            const int pPiede = pi ? a.Piano1 : a.Piano2, nPiede = pi ? a.Filo1 : a.Filo2;
            if (pPiede == piano && nPiede == nodo) {
                trovato = pn;
                return true;
            }
        }
        return false;
    }

    void Catena(int s, int q)
    {
        AzzeraColonna();
        int piano = s, nodo = q;
        nubrel::TPianoNum pn;
        for (int guardia = 0; guardia <= nubrel::MaxPiani * 64 && Cerca(piano, nodo, pn); ++guardia) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            try {
                if (!membri.empty() && col.Tipologia != a.Sezione) {
                    ScriviColonna();
                    AzzeraColonna();
                }
                if (membri.empty())
                    InizializzaColonna(a, pn);
                const bool pi = gcolPiedeInizio(c, a);
                const int pTesta = pi ? a.Piano2 : a.Piano1, nTesta = pi ? a.Filo2 : a.Filo1;
                int attacchi = Attacchi(a, pTesta, nTesta);
                AggiungiElementoColonna(pn);
                if (c.Valutazione && c.Modello.ePilHZero(pn.Piano, pn.Num))
                    attacchi = membri.size() == 1 ? 1 : 0;
                const bool acciaioVincolato =
                    c.Materiale(a) == checkdata::MatAcciaio && c.Nodo(pTesta, nTesta).Vincoli != 0;
                if (attacchi > 0 || acciaioVincolato) {
                    ScriviColonna();
                    AzzeraColonna();
                }
                piano = pTesta;
                nodo = nTesta;
            } catch (const std::exception& e) {
                ErroreElemento("della colonna", pn.Piano, pn.Num, e);
            }
        }
        ScriviColonna();
    }
};

} // namespace

void GeneraColonne(nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    EseguiGeneratore(
        {checkdata::NomeFileLavoro(".Colonne")}, [] { checkdata::TColonna::FileApri(true); },
        [] { checkdata::TColonna::FileChiudi(); }, [&modello] { AzzeraIndiciAste(modello, false); },
        [&] {
            // The least end moments of the columns go with the records.
            EliminaMomentiMinimiPilastri();
            TContesto ctx(modello, sef);
            auto gen = std::make_unique<TGeneraColonne>(ctx);
            auto& prog = vantor::progresso();
            prog.SetText("Crea Colonne");
            prog.SetMaximum(ctx.NumPiani);
            for (int s = 0; s <= ctx.NumPiani && s <= nubrel::MaxPiani; ++s) {
                prog.SetValue(s);
                vantor::ElaboraMessaggi();
                for (int q = 1; q <= modello.GestioneNodi.numElementi(s); ++q)
                    gen->Catena(s, q);
            }
        });
}

} // namespace checks
