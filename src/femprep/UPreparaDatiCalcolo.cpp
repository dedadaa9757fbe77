// The preparation driver and its steps, in the order it runs them:
// validation, header and load conditions (Intestazione), nodes
// (CreaNodiSef, NodiAltezzaNulla), sections (CreaSezioni), members with their
// loads and releases (CreaAsteSef), truss loads, isolators, gravity data and
// masses, rigid joints (BlocchiRigidi), clean-up (CompattaModelloSef) and the
// closing phase (ControlloStrutturaEBaricentri).
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Accoppiamento.h"
#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "femprep/UPreparaDatiCalcolo_MolleTerreno.h"
#include "femprep/UPreparaDatiCalcolo_MuriNL.h"
#include "femprep/UPreparaDatiCalcolo_PuntoniTamp.h"
#include "femprep/UPreparaDatiCalcolo_Validazione.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "checkdata/sections/UTipologiaComposta.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor2::FormaIsolatore;
using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using vantor::At;
using vantor::Matematica::confrS;

namespace {

// A building whose walls (one at least, with a height) are all of masonry.
bool EdificioInMuraturaPortante(const nubrel::TInputMovra& m)
{
    bool muri = false;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            if (w.Altezza <= 0)
                continue;
            if (w.TipoMateriale != 4)
                return false;
            muri = true;
        }
    return muri;
}

constexpr const char* kTestoNodi = "Preparazione dati calcolo: creazione nodi";
constexpr const char* kTestoMesh = "Preparazione dati calcolo: creazione mesh";
constexpr const char* kTestoAste = "Preparazione dati calcolo: creazione aste";
constexpr const char* kTestoBaricentri = "Preparazione dati calcolo: controllo struttura e calcolo baricentri";

// Ends of a model member as (storey, node); a column (vertical member) runs
// from its upper end to its lower one in the solver.
struct TEstremi {
    nubrel::TPianoNum I, J;
};

TEstremi EstremiAsta(const nubrel::TInputMovra& m, const nubrel::TAstaMovra& a)
{
    TEstremi e{{a.Piano1, a.Filo1}, {a.Piano2, a.Filo2}};
    if (EPilastro(a.TipoAsta)) {
        const auto n1 = m.GestioneNodi.getNodo(e.I.Piano, e.I.Num);
        const auto n2 = m.GestioneNodi.getNodo(e.J.Piano, e.J.Num);
        if (n2.Z > n1.Z)
            std::swap(e.I, e.J);
    }
    return e;
}

// Distributed load that the floor panels of the storey and the infill wall
// standing on it pass to a beam between two fixed lines (daN/m, downward
// negative), per load kind: 1 permanent (slab and wall own weight), 14
// non-structural permanent, 2 variable. Each side carries half its span of
// simply supported joists.
std::array<double, 3> CarichiSolaiSuTrave(const nubrel::TInputMovra& m, int piano, int f1, int f2)
{
    std::array<double, 3> q{};
    // The infill wall standing on the beam.
    const int trave = m.Travi.getNumTraveFF(f1, f2, piano);
    if (trave > 0)
        q[0] -= getPesoMuroTamp(m, trave, piano);
    const int n = m.Carichi.getNumCaricoFF(f1, f2, piano);
    if (n <= 0)
        return q;
    const nubrel::TCarico c = m.Carichi.getCarico(n, piano);
    if (c.Tipo != 5)
        return q;
    const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    auto lato = [&](int tipo, float luce) {
        if (tipo < 1 || tipo > static_cast<int>(tipi.size()) || !(luce > 0))
            return;
        const nubrel::TTipoSolaio& t = tipi[static_cast<std::size_t>(tipo - 1)];
        const double larghezza = luce / 2.0 / 100.0; // m
        q[0] -= t.Solaio.PesoProprio * larghezza;
        q[1] -= t.G2 * larghezza;
        q[2] -= t.Q * larghezza;
    };
    lato(c.TipoSolaio1, c.LuceDx);
    lato(c.TipoSolaio2, c.LuceSx);
    return q;
}

struct TContesto {
    TContesto(nubrel::TInputMovra& m_, corlin::TSefInput& s_, corlin::TPlot3DDatiGr& p_, TVetPreparaDatiCalcoloErrori& e_,
              TFrameVis3D* v_)
        : m(m_), sef(s_), plot(p_), errori(e_), vista(v_)
    {
    }
    nubrel::TInputMovra& m;
    corlin::TSefInput& sef;
    corlin::TPlot3DDatiGr& plot;
    TVetPreparaDatiCalcoloErrori& errori;
    TFrameVis3D* vista;
    bool primoPassoFP = false;
    int pga = 0;
    bool sismico = false;
    bool nonLineare = false;
    // Solver node of each model node: [storey][node].
    std::vector<std::vector<int32_t>> nodoSef;
    std::vector<std::pair<int32_t, int32_t>> coppieAltezzaNulla;
    TVetInfoSostNodi sostituzioni;
    std::vector<vantor::TPoint3DD> puntiDivisione; // members are cut at the nodes there (truss ties)
    std::vector<vantor::TPoint3DD> puntiPlinti;    // and at the plinths placed along them
    TMatNodoConcio gruppi; // coincident-node groups, one per solver node to start with
    std::vector<double> extraNodi; // extra vertical loads per solver node (truss girders)
    TMatCaricoDaTamp carichiTampAste, carichiTampMuri; // loads of infill panels [storey][element]
    vantor::TVetSingle scaleIni, scaleFin; // stair loads per solver member (none in this model)
    std::vector<double> pesoProprio;       // own weight per solver member (daN/cm)
    std::vector<int32_t> sezioneDiTipo;    // solver section of each section type
    int posG = 0, posG2 = 0, posQ = 0, pos3 = 0, posUtente = 0, numUtente = 0;
};

// ---------------------------------------------------------------------------
// Header, load conditions and check kinds.

void Intestazione(TContesto& c)
{
    auto& sef = c.sef;
    const auto& dg = c.m.DatiGenModello;
    const auto& d = dg.StrutturaDatiGenerali;
    sef.TipoAnalisiH = TipoAnalisiSismica(1, c.primoPassoFP, false, c.m);
    sef.TipoAnalisiV = TipoAnalisiSismica(0, c.primoPassoFP, false, c.m);
    sef.Normativa = d.Codici.Normativa;
    sef.Riservato = 0;
    sef.NumPiani = d.NumPiani;
    sef.Gravita = nubrel::grav;
    // The solver combines the modes with this damping ratio (per cent).
    sef.Smorzamento = d.Sito.Smorzamento;
    sef.RealeSismico = d.Sito.Pericolosita[3].ag;
    sef.CoeffProt = dg.getCoeffProt();
    sef.Impostazione3 = 1000;
    sef.MassaModaleMinima = sef.Normativa == vantor::TNormativa::Eurocodici ? 90.0 : 85.0;
    sef.CodiceDM = 0;
    sef.RealeDM = 1.0;
    sef.Valutazione = false;
    sef.TipoCalcoloPGA = static_cast<uint8_t>(c.pga);
    sef.TipoIntervento = TipoInterventoCalcolo(c.primoPassoFP, c.m);

    const std::vector<int> azioni = dg.GetAzioniValide();
    if (static_cast<int>(azioni.size()) > corlin::MaxAzioniSef)
        vantor::LanciaRangeError(static_cast<long long>(azioni.size()), 0, corlin::MaxAzioniSef);
    sef.Azioni.assign(1, corlin::TSefAzione{});
    c.plot.Azioni.assign(1, corlin::TPlot3DAzione{});
    const auto nomi = dg.GetNomiAzioni();
    int utente = 0;
    for (std::size_t i = 0; i < azioni.size(); ++i) {
        corlin::TSefAzione a;
        a.Tipo = static_cast<uint8_t>(azioni[i]);
        std::string nome;
        if (a.Tipo == 9) {
            ++utente;
            const uint8_t k = d.Azioni.Tipi[utente];
            a.Utente6 = k == 6;
            a.Utente7 = k == 7;
            nome = d.Azioni.Nomi[utente];
        } else if (i + 1 < nomi.size()) {
            nome = nomi[i + 1];
        }
        if ((c.pga == 1 || c.pga == 2) && a.Tipo >= 4 && a.Tipo <= 8)
            a.Valutazione = 1;
        sef.Azioni.push_back(a);
        corlin::addAzione(nome, !FlagAzionePlot(a.Tipo, c.m), c.plot);
    }
    c.numUtente = utente;
    c.posG = dg.getPosAzione(1);
    c.posG2 = dg.getPosAzione(14);
    c.posQ = dg.getPosAzione(2);
    c.pos3 = dg.getPosAzione(3);
    c.posUtente = utente > 0 ? sef.NumAzioni() - utente + 1 : 0;

    sef.TipiVerifica = TipiVerificaCalcolo(c.m, c.sismico, c.pga);
}

// ---------------------------------------------------------------------------
// Nodes.

// A model node on a plinth whose type gives a restraint or springs of its
// own: the type's restraint or springs come on top of the node's own ones
// (a type without them, as every type of older files, leaves the node as
// the user gave it). With the soil moduli the soil-spring step computes the
// plinth's springs afresh and adds them, so only a fixed type acts here.
static void PlintoSuNodoModello(const vantor2::TTipologiaPlinti& tipo, bool moduliTerreno, corlin::TSefNodo& sn)
{
    if (!tipo.PortaVincoloNodo() || (moduliTerreno && !tipo.VincoloFisso))
        return;
    if (tipo.VincoloFisso) {
        AssegnaPlintoANodo(tipo, sn);
        return;
    }
    const auto proprie = sn.Molle;
    AssegnaPlintoANodo(tipo, sn);
    for (std::size_t j = 0; j < 6; ++j)
        sn.Molle[j] += proprie[j];
}

void CreaNodiSef(TContesto& c)
{
    auto& m = c.m;
    auto& sef = c.sef;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    c.nodoSef.assign(static_cast<std::size_t>(nubrel::MaxPiani) + 1, {});
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        c.nodoSef[static_cast<std::size_t>(s)].assign(static_cast<std::size_t>(m.GestioneNodi.numElementi(s)) + 1, 0);
    const int N = m.GestioneNodi.getNumElemsGlob();
    for (int g = 1; g <= N; ++g) {
        int s, n;
        nubrel::TNodo nodo;
        m.GestioneNodi.getNodoGlob(g, s, n, nodo);
        corlin::TBloccoCoeffPiano blocco;
        CoefficientiDestinazioneUso({}, m.DatiGenModello.getValDestUso(s), blocco);
        const int32_t i = AggiungiNodoSef({nodo.X, nodo.Y, nodo.Z}, s, sef, 0, s, blocco);
        corlin::TSefNodo& sn = sef.Nodi[static_cast<std::size_t>(i)];
        sn.NodoModello = g;
        AssegnaVincoliNodo(nodo.Vincoli, sn);
        AssegnaMolleNodo(nodo.Molle, sn);
        for (int j = 1; j <= c.numUtente; ++j) {
            const int pos = c.posUtente + j - 1;
            auto& f = At(sn.Forze, pos);
            f.X = nodo.Forze[j][1];
            f.Y = nodo.Forze[j][2];
            f.Z = nodo.Forze[j][3];
            // The model keeps the moments in daN*m, the solver takes daN*cm.
            auto& mo = At(sn.Momenti, pos);
            mo.X = 100.0 * nodo.Momenti[j][1];
            mo.Y = 100.0 * nodo.Momenti[j][2];
            mo.Z = 100.0 * nodo.Momenti[j][3];
            // Settlements go to the user conditions of the settlement kind.
            if (d.Azioni.Tipi[j] == 6)
                AssegnaCedimentiNodo(nodo, j, pos, sn);
        }
        // An isolator standing on the node, and the body of a plinth, weigh
        // on it in the permanent condition.
        if (c.posG > 0)
            At(sn.Forze, c.posG).Z -= CaricoIsolatoreSuNodo(m, s, n);
        if (nodo.TipoPlinto > 0 && nodo.TipoPlinto <= m.EditorTipologiePlinti.numTipi() && c.posG > 0)
            At(sn.Forze, c.posG).Z -= m.EditorTipologiePlinti.getPesoCorpo(nodo.TipoPlinto);
        // "Nodo di fondazione": the user's word that the node is a
        // foundation node although no foundation element meets it.
        sn.Fondazione = s == 0 || (n <= m.FiliFissi.numFili() && NodoFondato(m, s, n)) || nodo.TipoPlinto > 0 ||
                        nodo.NodoFondazione != 0;
        sn.Plinto = nodo.TipoPlinto > 0 ? 1 : 0;
        if (nodo.TipoPlinto > 0 && nodo.TipoPlinto <= m.EditorTipologiePlinti.numTipi()) {
            const auto& tipo = m.EditorTipologiePlinti.getTipo(nodo.TipoPlinto);
            const bool moduli = d.Opzioni.ModuliTerreno != 0;
            PlintoSuNodoModello(tipo, moduli, sn);
            // The type's springs never take the place of a restraint the
            // user set: it holds, and the log says so.
            if (tipo.PortaVincoloNodo() && !tipo.VincoloFisso && !moduli && (nodo.Vincoli & 0x3F) != 0)
                AggiungiErrore(TE_VincoliNodoSuPlinto, c.errori, c.vista, static_cast<float>(n), static_cast<float>(s));
        }
        c.nodoSef[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)] = i;
        c.gruppi.push_back({{i, true}});
        m.GestioneNodi.setIndiceSEF(s, n, i, nubrel::TTipoIndiceSef::Nodo);
    }
}

// Node-index matrices: the grid-line nodes of consecutive storeys at one
// level (a column of zero height) are to become one solver node.
void NodiAltezzaNulla(TContesto& c)
{
    auto& m = c.m;
    const int numPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    const int nf = m.FiliFissi.numFili();
    for (int s = 1; s <= numPiani; ++s)
        for (int f = 1; f <= nf; ++f) {
            if (f > m.GestioneNodi.numElementi(s) || f > m.GestioneNodi.numElementi(s - 1))
                continue;
            const auto a = m.GestioneNodi.getNodo(s - 1, f), b = m.GestioneNodi.getNodo(s, f);
            if (confrS(a.Z, b.Z, 1) == 0)
                c.coppieAltezzaNulla.emplace_back(c.nodoSef[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(f)],
                                                  c.nodoSef[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)]);
        }
}

// Layered sections of the timber and cross-laminated plate types of walls
// and plate panels, made before the mesh that uses them. A type that cannot
// be modelled ends the preparation; so do walls whose type number names no
// type of the model, each told by its grid lines and storey (a bare type
// number would not tell the user which wall to mend).
bool SezioniOrtotropePiastre(TContesto& c)
{
    auto& m = c.m;
    TVetInfoPiastraOriginale viste(1);
    std::vector<int32_t> classi(11, 0);
    auto prova = [&](int tipo, float spessore) {
        if (tipo < 1)
            return true;
        if (SezioneOrtotropaParete(m.TipiMuraturaArmata, m.EditorMateriali, tipo, viste, spessore, classi, c.sef) !=
            SezioneOrtotropaNonValida)
            return true;
        AggiungiErrore(TE_TipologieXLAM, c.errori, c.vista, static_cast<float>(tipo));
        return false;
    };
    const int tipi = m.TipiMuraturaArmata.numTipi();
    bool mancanti = false;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const int t = m.Muri.getMuro(n, s).TipoMuraturaArmata;
            if (t <= tipi)
                continue;
            AggiungiErroreSuffisso(TE_MeshNonRiuscita,
                                   "Il muro ha la tipologia di piastra " + std::to_string(t) +
                                       (tipi == 0 ? ", ma il modello non ne definisce alcuna"
                                                  : ", ma il modello ne definisce " + std::to_string(tipi)) +
                                       ": assegnare al muro una tipologia di piastra definita (muratura armata, "
                                       "blocco cassero, ortotropa o X-Lam) o nessuna",
                                   c.errori, 1, static_cast<float>(n), static_cast<float>(s), c.vista,
                                   TipoElemVis3DParete, m.Muri.getIdGlobale(s, n));
            mancanti = true;
        }
    if (mancanti)
        return false;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto& w = m.Muri.getMuro(n, s);
            if (!prova(w.TipoMuraturaArmata, w.Spessore))
                return false;
        }
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.SolaiMaglie.numElementi(s); ++n) {
            const auto& p = m.SolaiMaglie.getMaglia(n, s);
            if (!prova(p.TipoMuraturaArmata, p.Spessore))
                return false;
        }
    return true;
}

// ---------------------------------------------------------------------------
// Sections.

// The structural steel's modulus of a 'K' type: its second material's, or
// 2 100 000 daN/cm² when that has none.
double ModuloAcciaioComposta(const vantor2::TSezione& s, const vantor2::TEditorMaterialiDialog& mat)
{
    const int na = s.NumMateriale2;
    if (na >= 1 && na <= vantor2::NumMaterialiPerTipo) {
        const float e = mat.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, na).E;
        if (std::isfinite(e) && e > 0)
            return e;
    }
    return 2100000.0;
}

// A composite column keeps its one modulus (its shear and torsion as they
// were) with the area and second moments that give, with it, the
// transformed section's axial stiffness and the effective flexural ones of
// EN 1994-1-1 6.7.3.3 (6.40): one modulus over the outline overstates a
// filled tube's EA and understates an encased profile's. Its weight per
// length stays the outline's.
void RigidezzeSezioneComposta(const nubrel::TInputMovra& m, const vantor2::TSezione& s, corlin::TSefSezione& z)
{
    const auto& mat = m.EditorMateriali;
    const int n = s.NumMateriale;
    if (n < 1 || n > vantor2::NumMaterialiPerTipo || !(z.E > 0))
        return;
    const auto k = checkdata::TipologiaCompostaAmmessa(s);
    if (!k)
        return;
    const auto r = checkdata::RigidezzeTipologiaComposta(*k, ModuloAcciaioComposta(s, mat), mat.Cls(n).Ec);
    if (!(r.EA > 0) || !(r.EIx > 0) || !(r.EIy > 0))
        return;
    const double A0 = z.Geo[0];
    z.Geo[0] = r.EA / z.E;
    z.Geo[3] = r.EIx / z.E;
    z.Geo[2] = r.EIy / z.E;
    if (A0 > 0)
        z.Peso *= A0 / z.Geo[0];
}

// The solver section of section type t: moduli, geometry (area, shear
// area, inertia for bending in the local x-y plane, about the section's
// vertical axis, and in the x-z plane, about its horizontal axis, torsion
// constant, the outline's extents), an isolator's stiffnesses, a composite
// column's equivalent stiffness.
corlin::TSefSezione SezioneSefDiTipo(const nubrel::TInputMovra& m, int t, uint8_t& mat)
{
    const vantor2::TSezione& s = m.EditorTipologie.Tipologia(t);
    corlin::TSefSezione z;
    mat = 0;
    CalcolaProprietaMaterialeSezione(t, m, 0, z.E, z.G, z.Peso, mat);
    const auto p = vantor2::ParametriSezione(s);
    // Area, shear area, inertia for bending in the local x-y plane (about
    // the section's vertical axis), in the x-z plane (about its
    // horizontal axis), torsion constant.
    z.Geo[0] = p[0];
    z.Geo[1] = p[0];
    z.Geo[2] = p[4];
    z.Geo[3] = p[3];
    z.Geo[4] = p[6];
    const auto v = vantor2::VerticiSezione(s);
    if (!v.empty() && !v[0].empty()) {
        float x0 = v[0][0].X, x1 = x0;
        for (const auto& q : v[0]) {
            x0 = std::min(x0, q.X);
            x1 = std::max(x1, q.X);
        }
        z.Geo[5] = x0 - p[1];
        z.Geo[6] = x1 - p[1];
    }
    if (FormaIsolatore(s.Forma)) {
        z.Isolatore = RigidezzeIsolatoreSezione(s);
        // The device's plan gives its area (for its axial stiffness
        // E A / L when no vertical stiffness is given): a circle of
        // diameter D[1] for circular devices and pendulums, else D[1] x
        // D[2].
        if (!(z.Geo[0] > 0)) {
            const bool cerchio =
                FormaTipologia(s.Forma) == TFormaTipologia::Pendolo || vantor2::DatiIsolatore(s).Tipo == 1;
            z.Geo[0] = cerchio ? M_PI * s.D[1] * s.D[1] / 4.0 : static_cast<double>(s.D[1]) * s.D[2];
            z.Geo[1] = z.Geo[0];
        }
    }
    if (FormaTipologia(s.Forma) == TFormaTipologia::Composta)
        RigidezzeSezioneComposta(m, s, z);
    return z;
}

void CreaSezioni(TContesto& c)
{
    auto& m = c.m;
    auto& sef = c.sef;
    const int nt = m.EditorTipologie.numTipologie();
    c.sezioneDiTipo.assign(static_cast<std::size_t>(nt) + 1, 0);
    sef.Sezioni.assign(1, corlin::TSefSezione{});
    sef.NumSezioni = 0;
    c.plot.TipiPlot.assign(1, 0);
    for (int t = 1; t <= nt; ++t) {
        const vantor2::TSezione& s = m.EditorTipologie.Tipologia(t);
        if (s.Forma == 0 || FormaTipologia(s.Forma) == TFormaTipologia::Vuota)
            continue;
        uint8_t mat = 0;
        corlin::TSefSezione z = SezioneSefDiTipo(m, t, mat);
        z.CodiceFondazione = CodiceElementoFondazione(m, s.Fondazione);
        z.NumeroTipo = t;
        sef.Sezioni.push_back(z);
        ++sef.NumSezioni;
        c.plot.TipiPlot.push_back(mat);
        c.sezioneDiTipo[static_cast<std::size_t>(t)] = sef.NumSezioni;
    }
}

// ---------------------------------------------------------------------------
// Members.

// Solver nodes of a member from start to end: its two ends and every node of
// its storeys that lies on it (within 1 cm), ordered along it.
std::vector<int32_t> CatenaNodi(TContesto& c, int32_t nI, int32_t nJ)
{
    const auto& N = c.sef.Nodi;
    const corlin::TSefNodo& a = At(N, nI);
    const corlin::TSefNodo& b = At(N, nJ);
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double L2 = dx * dx + dy * dy + dz * dz;
    std::vector<std::pair<double, int32_t>> interni;
    if (L2 > 0) {
        const int pmin = std::min(a.Piano, b.Piano), pmax = std::max(a.Piano, b.Piano);
        // A node taken lies within 1 cm of a point inside the member, so
        // inside the member's box widened by that: the others are passed over
        // before the projection, with room to spare.
        constexpr double margine = 2.0;
        const double xmin = std::min(a.X, b.X) - margine, xmax = std::max(a.X, b.X) + margine;
        const double ymin = std::min(a.Y, b.Y) - margine, ymax = std::max(a.Y, b.Y) + margine;
        const double zmin = std::min(a.Z, b.Z) - margine, zmax = std::max(a.Z, b.Z) + margine;
        for (int s = pmin; s <= pmax; ++s)
            for (int32_t k : c.nodoSef[static_cast<std::size_t>(s)]) {
                if (k <= 0 || k == nI || k == nJ)
                    continue;
                const corlin::TSefNodo& p = At(N, k);
                if (!(p.X >= xmin && p.X <= xmax && p.Y >= ymin && p.Y <= ymax && p.Z >= zmin && p.Z <= zmax))
                    continue;
                vantor::TPoint3DD q{p.X, p.Y, p.Z};
                if (!ProiettaPuntoSuSegmento({a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}, q, TPROrto))
                    continue;
                const double t = ((q.X - a.X) * dx + (q.Y - a.Y) * dy + (q.Z - a.Z) * dz) / L2;
                const double L = std::sqrt(L2);
                // Nodes within 1 cm of an end are that end.
                if (t * L <= 1.0 || (1 - t) * L <= 1.0)
                    continue;
                if (confrS(std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.Z - p.Z) * (q.Z - p.Z)),
                           1.0, 1) <= 0)
                    interni.emplace_back(t, k);
            }
    }
    std::sort(interni.begin(), interni.end());
    std::vector<int32_t> r{nI};
    for (const auto& [t, k] : interni)
        if (r.back() != k)
            r.push_back(k);
    r.push_back(nJ);
    return r;
}

// Linear interpolation of a start-end pair at parameter t.
double InterpolaEstremi(double a, double b, double t)
{
    return a + (b - a) * t;
}

void CreaAsteSef(TContesto& c)
{
    auto& m = c.m;
    auto& sef = c.sef;
    sef.Aste.assign(1, corlin::TSefAsta{});
    sef.NumAste = 0;
    c.plot.Aste.assign(1, corlin::TPlot3DDatiAsta{});
    c.scaleIni.assign(1, 0.0f);
    c.scaleFin.assign(1, 0.0f);
    const int nc = sef.NumAzioni();
    const int NG = m.GestioneAste.getNumElemsGlob();
    std::vector<char> appoggiati; // nodes on supports, found at the first foundation beam without soil
    for (int g = 1; g <= NG; ++g) {
        int s, n;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(g, s, n, a);
        m.GestioneAste.setIndiceSEF(s, n, 0);
        m.GestioneAste.setPrimoElementoFinito(s, n, 0);
        const TEstremi e = EstremiAsta(m, a);
        const int32_t nI = At(At(c.nodoSef, e.I.Piano), e.I.Num);
        const int32_t nJ = At(At(c.nodoSef, e.J.Piano), e.J.Num);
        if (nI == nJ || nI <= 0 || nJ <= 0)
            continue;
        const int sezSef = a.Sezione > 0 && a.Sezione < static_cast<int>(c.sezioneDiTipo.size())
                               ? c.sezioneDiTipo[static_cast<std::size_t>(a.Sezione)]
                               : 0;
        if (sezSef <= 0)
            throw vantor::EMovra("L'asta " + std::to_string(g) + " non ha una sezione valida");
        const vantor2::TSezione& sez = m.EditorTipologie.Tipologia(a.Sezione);
        const bool pilastro = EPilastro(a.TipoAsta);
        const std::vector<int32_t> catena = CatenaNodi(c, nI, nJ);

        // Loads at the member's ends (daN/cm; the model gives daN/m). The own
        // weight goes into the permanent condition: the solver has no
        // own-weight load of its own.
        const double w = m.GestioneAste.getPesoProprio(s, n) / 100.0; // daN/m -> daN/cm
        std::array<double, 3> solai{};
        // A truss takes its line's loads on the purlins (point loads), not
        // again along its members.
        const bool suArcarecci = a.TipoAsta == nubrel::TTipoAsta::Trave && CaricoLineaSugliArcarecci(m, s, n);
        if (a.TipoAsta == nubrel::TTipoAsta::Trave && !suArcarecci) {
            // A piece of a beam the editor split takes the loads of its
            // whole line, per metre as the beam.
            const nubrel::TTrave linea = LineaDellaTrave(m, s, n, a);
            solai = CarichiSolaiSuTrave(m, s, linea.Filo1, linea.Filo2);
        }
        // Global set per condition, at start (0) and end (1).
        std::vector<corlin::TSefCarico> glob(static_cast<std::size_t>(nc) + 1), loc(glob.size());
        // Every component the engineer gives reaches the solver: the global
        // ones as they are, the local ones in the member's own axes (the
        // solver turns them, as it does for the user conditions); `extra` is
        // the vertical load of own weight and floors.
        auto aggiungiCarico = [&](int pos, const nubrel::TCarDist& qi, const nubrel::TCarDist& qf, double extra) {
            if (pos <= 0)
                return;
            auto& gl = At(glob, pos);
            gl.Xi += qi.QxGlob / 100.0;
            gl.Xf += qf.QxGlob / 100.0;
            gl.Yi += qi.QyGlob / 100.0;
            gl.Yf += qf.QyGlob / 100.0;
            gl.Zi += qi.QzGlob / 100.0 + extra;
            gl.Zf += qf.QzGlob / 100.0 + extra;
            auto& lc = At(loc, pos);
            lc.Xi += qi.QxLoc / 100.0;
            lc.Xf += qf.QxLoc / 100.0;
            lc.Yi += qi.QyLoc / 100.0;
            lc.Yf += qf.QyLoc / 100.0;
            lc.Zi += qi.QzLoc / 100.0;
            lc.Zf += qf.QzLoc / 100.0;
            lc.Ti -= qi.Qt;
            lc.Tf -= qf.Qt;
        };
        // Loads of a column are given from its lower end in the model.
        const bool inverti = pilastro && !(e.I.Piano == a.Piano1 && e.I.Num == a.Filo1);
        const auto& GI = inverti ? a.GFin : a.GIni;
        const auto& GF = inverti ? a.GIni : a.GFin;
        const auto& G2I = inverti ? a.G2Fin : a.G2Ini;
        const auto& G2F = inverti ? a.G2Ini : a.G2Fin;
        const auto& QI = inverti ? a.QFin : a.QIni;
        const auto& QF = inverti ? a.QIni : a.QFin;
        aggiungiCarico(c.posG, GI, GF, -w + solai[0] / 100.0);
        // Without a condition of their own the non-structural loads are permanent ones.
        aggiungiCarico(c.posG2 > 0 ? c.posG2 : c.posG, G2I, G2F, solai[1] / 100.0);
        aggiungiCarico(c.posQ, QI, QF, solai[2] / 100.0);
        for (int j = 1; j <= c.numUtente; ++j) {
            // The member's own user load plus the one its floor passes on.
            const nubrel::TCarDist pianta = suArcarecci ? nubrel::TCarDist{} : getCaricoDaPianta_Utente(m, s, n, j);
            auto somma = [&](nubrel::TCarDist q) {
                q.QxGlob += pianta.QxGlob; q.QyGlob += pianta.QyGlob; q.QzGlob += pianta.QzGlob;
                q.QxLoc += pianta.QxLoc; q.QyLoc += pianta.QyLoc; q.QzLoc += pianta.QzLoc; q.Qt += pianta.Qt;
                return q;
            };
            const nubrel::TCarDist qi = somma(inverti ? a.CarUtenteFin[j] : a.CarUtenteIni[j]);
            const nubrel::TCarDist qf = somma(inverti ? a.CarUtenteIni[j] : a.CarUtenteFin[j]);
            auto& gl = At(glob, c.posUtente + j - 1);
            gl.Xi = qi.QxGlob / 100.0;
            gl.Yi = qi.QyGlob / 100.0;
            gl.Zi = qi.QzGlob / 100.0;
            gl.Xf = qf.QxGlob / 100.0;
            gl.Yf = qf.QyGlob / 100.0;
            gl.Zf = qf.QzGlob / 100.0;
            // The infill panels the member carries (already daN/cm).
            if (static_cast<std::size_t>(s) < c.carichiTampAste.size() &&
                static_cast<std::size_t>(n) < c.carichiTampAste[static_cast<std::size_t>(s)].size()) {
                for (const auto& t : c.carichiTampAste[static_cast<std::size_t>(s)][static_cast<std::size_t>(n)]
                                                     [static_cast<std::size_t>(j - 1)]) {
                    gl.Xi += inverti ? t.ForXgloFin : t.ForXgloIni;
                    gl.Xf += inverti ? t.ForXgloIni : t.ForXgloFin;
                    gl.Yi += inverti ? t.ForYgloFin : t.ForYgloIni;
                    gl.Yf += inverti ? t.ForYgloIni : t.ForYgloFin;
                    gl.Zi += inverti ? t.ForZgloFin : t.ForZgloIni;
                    gl.Zf += inverti ? t.ForZgloIni : t.ForZgloFin;
                }
            }
            auto& lc = At(loc, c.posUtente + j - 1);
            lc.Xi = qi.QxLoc / 100.0;
            lc.Yi = qi.QyLoc / 100.0;
            lc.Zi = qi.QzLoc / 100.0;
            lc.Xf = qf.QxLoc / 100.0;
            lc.Yf = qf.QyLoc / 100.0;
            lc.Zf = qf.QzLoc / 100.0;
            lc.Ti = -qi.Qt;
            lc.Tf = -qf.Qt;
        }

        // Parameter of each chain node along the member.
        const corlin::TSefNodo& A = At(sef.Nodi, nI);
        const corlin::TSefNodo& B = At(sef.Nodi, nJ);
        const double L = std::sqrt((B.X - A.X) * (B.X - A.X) + (B.Y - A.Y) * (B.Y - A.Y) + (B.Z - A.Z) * (B.Z - A.Z));
        auto parametro = [&](int32_t k) {
            const corlin::TSefNodo& p = At(sef.Nodi, k);
            return std::sqrt((p.X - A.X) * (p.X - A.X) + (p.Y - A.Y) * (p.Y - A.Y) + (p.Z - A.Z) * (p.Z - A.Z)) / L;
        };
        double b = 0, h = 0;
        LarghezzaAltezza(sez, b, h);
        const int numTratti = static_cast<int>(catena.size()) - 1;
        const auto tratti = m.GestioneAste.vincoliTrattiAsta(s, n, numTratti);
        // Rigid joint zones: a column is rigid where the beams of its top
        // node overlap it, a beam over the rigid end lengths the model gives;
        // the solver member keeps them as rigid ends, and a member that would
        // keep less than 3 cm of deformable length keeps none.
        double rigidaI = 0, rigidaJ = 0;
        // An isolator is a device of its own height: no joint zone cuts it.
        const int32_t codiceIsolatore = CodiceElementoIsolatore(sez);
        if (c.m.DatiGenModello.StrutturaDatiGenerali.Opzioni.ConcioRigido != 0 && codiceIsolatore == 0) {
            // A member that the joints leave without a deformable part gives
            // no solver member: its two ends become one joint.
            if (pilastro) {
                const double zCima = At(sef.Nodi, nI).Z, zBase = At(sef.Nodi, nJ).Z;
                double offset = 0;
                if (!ZonaRigidaPilastro(m, e.I.Num, e.I.Piano, zBase, zCima, 3.0, offset)) {
                    UnisciGruppiConci(nI, nJ, c.gruppi);
                    continue;
                }
                if (offset > 0) {
                    rigidaI = offset;
                    // The beams' own weight already fills the joint: the
                    // column's share of it goes back at the joint node.
                    if (c.posG > 0 && e.I.Num <= m.FiliFissi.numFili())
                        At(At(sef.Nodi, nI).Forze, c.posG).Z += PesoZonaRigida(m, e.I.Num, e.I.Piano, offset);
                }
            } else {
                rigidaI = inverti ? a.LRigidaFin : a.LRigidaIni;
                rigidaJ = inverti ? a.LRigidaIni : a.LRigidaFin;
                if (a.TipoAsta == nubrel::TTipoAsta::Trave && confrS(L - rigidaI - rigidaJ, 3.0, 1) <= 0) {
                    UnisciGruppiConci(nI, nJ, c.gruppi);
                    continue;
                }
            }
        }
        // A foundation beam without soil springs hands its loads to the
        // ground only through the nodes it shares with supports: without
        // any, the user is told (the solver would find it unsupported or
        // carried by the columns alone).
        if (sez.Fondazione && !pilastro &&
            !(m.DatiGenModello.StrutturaDatiGenerali.Materiali.WinklerTrasl > 0)) {
            if (appoggiati.empty())
                appoggiati = NodiAppoggiatiAlSuolo(sef);
            bool appoggiata = false;
            for (const int32_t k : catena)
                appoggiata = appoggiata || (k >= 1 && static_cast<std::size_t>(k) < appoggiati.size() &&
                                            appoggiati[static_cast<std::size_t>(k)] != 0);
            if (!appoggiata)
                AggiungiErrore(TE_FondazioneSenzaTerreno, c.errori, c.vista, static_cast<float>(g), 0, 2, 1, g);
        }
        bool trussSegnalata = false;
        for (int t = 0; t < numTratti; ++t) {
            const int32_t k = AggiungiAstaSef(sef, c.plot.Aste, c.scaleIni, c.scaleFin);
            corlin::TSefAsta& as = sef.Aste[static_cast<std::size_t>(k)];
            as.NodoI = catena[static_cast<std::size_t>(t)];
            as.NodoJ = catena[static_cast<std::size_t>(t + 1)];
            as.Sezione = sezSef;
            as.Tipo = codiceIsolatore != 0 ? codiceIsolatore : 1;
            as.Origine = 0;
            as.AstaModello = g;
            as.Pilastro = pilastro;
            as.Fondazione = sez.Fondazione;
            as.Suddivisioni = pilastro ? 4 : (sez.TipoMateriale == 0 ? 8 : 4);
            // Section x along the local y axis; a column takes the section's x
            // along the global X axis.
            as.Angolo = a.Rotazione + sez.Angolo + (pilastro ? 90.0 : 0.0);
            as.Angolo2 = as.Angolo;
            as.Attributi = {static_cast<double>(a.Termico[1]), static_cast<double>(a.Termico[2]),
                            static_cast<double>(a.Termico[3]), static_cast<double>(sez.TipoMateriale), b, h};
            const double t0 = parametro(as.NodoI), t1 = parametro(as.NodoJ);
            as.CarichiGlobali.assign(static_cast<std::size_t>(nc) + 1, {});
            as.CarichiLocali.assign(static_cast<std::size_t>(nc) + 1, {});
            for (int q = 1; q <= nc; ++q) {
                const auto& G = glob[static_cast<std::size_t>(q)];
                const auto& Lc = loc[static_cast<std::size_t>(q)];
                auto& og = as.CarichiGlobali[static_cast<std::size_t>(q)];
                og = {InterpolaEstremi(G.Xi, G.Xf, t0), InterpolaEstremi(G.Yi, G.Yf, t0), InterpolaEstremi(G.Zi, G.Zf, t0),
                      InterpolaEstremi(G.Xi, G.Xf, t1), InterpolaEstremi(G.Yi, G.Yf, t1), InterpolaEstremi(G.Zi, G.Zf, t1), 0, 0};
                auto& ol = as.CarichiLocali[static_cast<std::size_t>(q)];
                ol = {InterpolaEstremi(Lc.Xi, Lc.Xf, t0), InterpolaEstremi(Lc.Yi, Lc.Yf, t0), InterpolaEstremi(Lc.Zi, Lc.Zf, t0),
                      InterpolaEstremi(Lc.Xi, Lc.Xf, t1), InterpolaEstremi(Lc.Yi, Lc.Yf, t1), InterpolaEstremi(Lc.Zi, Lc.Zf, t1),
                      InterpolaEstremi(Lc.Ti, Lc.Tf, t0), InterpolaEstremi(Lc.Ti, Lc.Tf, t1)};
            }
            for (auto& v : as.CarichiEstremi)
                corlin::SetLengthZero(v, sef);
            {
                const double Lt = L * (t1 - t0);
                const double zi = t == 0 ? std::max(0.0, rigidaI) : 0.0;
                const double zj = t == numTratti - 1 ? std::max(0.0, rigidaJ) : 0.0;
                if (confrS(Lt - zi - zj, 3.0, 1) > 0) {
                    as.ZonaRigidaIni = zi;
                    as.ZonaRigidaFin = zj;
                }
            }
            // End releases of the segment, as the model gives them along the
            // member (a column runs the other way in the solver).
            // Partial connections as the model keeps them: degrees of
            // fixity, or spring stiffnesses.
            {
                const auto& vt = tratti[static_cast<std::size_t>(inverti ? numTratti - 1 - t : t)];
                as.VincIntFattori = !vt.PerValore;
                AssegnaSvincolo(inverti ? vt.MascheraFin : vt.MascheraIni, as.VincIntFattori,
                                inverti ? vt.ValoriFin : vt.ValoriIni, true, as.VincInt);
                AssegnaSvincolo(inverti ? vt.MascheraIni : vt.MascheraFin, as.VincIntFattori,
                                inverti ? vt.ValoriIni : vt.ValoriFin, false, as.VincInt);
                // A degree is the member's, over its whole flexible length
                // (as the editor converts it): on a member that other nodes
                // split, the end segment takes the degree that gives the
                // same spring over its own length.
                const double Lm = L - std::max(0.0, rigidaI) - std::max(0.0, rigidaJ);
                const double Ls = lungAsta(sef, k) - as.ZonaRigidaIni - as.ZonaRigidaFin;
                if (numTratti > 1 && as.VincIntFattori && Lm > 0 && Ls > 0)
                    for (int g = 0; g < 6; ++g) {
                        as.VincInt.Ini(g) = GradoVincoloSulTratto(as.VincInt.Ini(g), Ls / Lm, g);
                        as.VincInt.Fin(g) = GradoVincoloSulTratto(as.VincInt.Fin(g), Ls / Lm, g);
                    }
            }
            // A truss member carries axial force only, whatever its ends say;
            // releases of the user that this overrides are reported once.
            as.Truss = a.SottoTipo == nubrel::TTipoElementoAsta::AstaReticolare;
            if (as.Truss && !trussSegnalata && !corlin::vincoli_truss(as)) {
                AggiungiErrore(TE_W_truss, c.errori, c.vista, static_cast<float>(g), 0, 0, 1, g);
                trussSegnalata = true;
            }
            // A foundation beam rests on the soil of the general data.
            if (sez.Fondazione && !pilastro) {
                const double kSuolo = m.DatiGenModello.StrutturaDatiGenerali.Materiali.WinklerTrasl * b;
                as.Terreno = CercaOAggiungiTerreno(sef.Terreni, sef.NumTerreni, 0, 0.0, kSuolo);
            }
            CoefficientiDestinazioneUso({}, m.GestioneAste.getValDestUso(s, n), as.BloccoCoeff);
            as.ValoriUtente.assign(static_cast<std::size_t>(c.numUtente) + 1, 0.0);
            for (int j = 1; j <= c.numUtente; ++j)
                as.ValoriUtente[static_cast<std::size_t>(j)] = a.Pretensione[j];
            if (static_cast<int>(c.pesoProprio.size()) <= k)
                c.pesoProprio.resize(static_cast<std::size_t>(k) + 1, 0.0);
            c.pesoProprio[static_cast<std::size_t>(k)] = w;
            auto& pl = c.plot.Aste[static_cast<std::size_t>(k)].V;
            pl = {s, pilastro ? a.Filo2 : a.Filo1, pilastro ? 6 : (a.TipoAsta == nubrel::TTipoAsta::Trave ? 1 : 0),
                  sezSef, 0, 0, 0, 0, 0, 0};
            if (t == 0) {
                m.GestioneAste.setIndiceSEF(s, n, k);
                m.GestioneAste.setPrimoElementoFinito(s, n, k);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Closing phase: real floors, masses per floor, periods and equivalent static
// seismic forces.

// Joints: the two nodes of a zero-height column, and (with rigid joint
// zones) the two nodes of a fixed line without a column whose gap the
// beams' depth fills, are one joint. With rigid joint zones and rigid blocks
// each joint of several nodes becomes a master of kind 2; otherwise the
// first node of a joint takes the restraints, springs, loads and masses of
// the others, which the clean-up then replaces by it.
void BlocchiRigidi(TContesto& c)
{
    auto& m = c.m;
    const auto& o = m.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    for (const auto& [a, b] : c.coppieAltezzaNulla)
        UnisciGruppiConci(a, b, c.gruppi);
    const int numPiani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int s = 1; s <= numPiani && o.ConcioRigido != 0; ++s)
        for (int f = 1; f <= m.FiliFissi.numFili(); ++f) {
            if (f > m.GestioneNodi.numElementi(s) || f > m.GestioneNodi.numElementi(s - 1) ||
                m.Pilastri.getPilastro(f, s).Sezione > 0)
                continue;
            const int32_t sotto = c.nodoSef[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(f)];
            const int32_t sopra = c.nodoSef[static_cast<std::size_t>(s)][static_cast<std::size_t>(f)];
            const double zb = m.GestioneNodi.getNodo(s - 1, f).Z, zc = m.GestioneNodi.getNodo(s, f).Z;
            double offset = 0;
            if (sotto > 0 && sopra > 0 && confrS(zb, zc, 1) != 0 && zc > zb &&
                !ZonaRigidaPilastro(m, f, s, zb, zc, 3.0, offset))
                UnisciGruppiConci(sotto, sopra, c.gruppi);
        }
    if (o.ConcioRigido != 0 && o.NodiConcioRigido != 0) {
        std::vector<int32_t> masterDelGruppo;
        CreaMasterGruppiConci(c.gruppi, masterDelGruppo, c.sef);
        AggiornaIndiciSEF(m, c.gruppi, masterDelGruppo, c.sostituzioni);
        c.coppieAltezzaNulla.clear();
        return;
    }
    for (const auto& gr : c.gruppi) {
        if (gr.size() < 2)
            continue;
        corlin::TSefNodo R = At(c.sef.Nodi, gr[0].ind);
        for (std::size_t i = 1; i < gr.size(); ++i) {
            corlin::TSefNodo& n = At(c.sef.Nodi, gr[i].ind);
            corlin::TSefNodo unito;
            FondiNodiSef(c.sef, R, n, unito);
            R = std::move(unito);
            n.Vincoli = {};
            n.Molle = {};
            n.Masse = {};
            for (auto* v : {&n.Forze, &n.Momenti})
                for (auto& p : *v)
                    p = {};
            for (auto& sp : n.Spostamenti)
                sp = {};
            AggiungiSostituzioneNodo(gr[i].ind, gr[0].ind, c.sostituzioni);
        }
        At(c.sef.Nodi, gr[0].ind) = std::move(R);
    }
}

// The closing phase, in its order: soil springs, real floors, master
// positions, spectra, cracked stiffness, centres of mass and stiffness,
// floor weights, vertical seismic action, first periods, equivalent static
// forces and their torsion, the periods for the reports and the spectrum
// rule. False when the run must stop.
bool ControlloStrutturaEBaricentri(TContesto& c, TDatiPianiCalcolo& piani, const TCalcoloSforziAssiali& sforziAssiali)
{
    auto& sef = c.sef;
    auto& m = c.m;
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    const double g = nubrel::grav;

    if (d.Opzioni.ModuliTerreno != 0)
        CalcolaMolleTerreno(sef, m, 2);

    // Real floors: the storeys that hold a node.
    int nr = 0;
    for (int32_t i = 1; i <= sef.NumNodi; ++i)
        nr = std::max(nr, sef.Nodi[static_cast<std::size_t>(i)].PianoReale + 1);
    sef.NumPianiReali = nr;
    CompattaPianiReali(sef);
    nr = sef.NumPianiReali;
    if (nr == 0) {
        AggiungiErrore(TE_NessunPianoReale, c.errori);
        return false;
    }
    if (nr == 1 && c.sismico)
        AggiungiErrore(TE_UnSoloPianoReale, c.errori);
    PosizionaNodiMaster(sef);
    sef.Impostazione2 = 1;
    sef.Impostazione1 = 0;

    if (c.sismico) {
        // Without the site's hazard values the seismic actions would be zero.
        if (!(d.Sito.Pericolosita[3].ag > 0))
            throw vantor::EMovra("Dati di pericolosità sismica del sito mancanti: impossibile preparare il calcolo "
                                 "sismico");
        SpettriDiProgetto(m, sef);
    }
    if (!c.primoPassoFP) {
        std::string testo;
        if (!AssegnaParametriRigidezzaFessurata(m, sef, sforziAssiali, testo)) {
            AggiungiErroreSuffisso(TE_RigFes, testo, c.errori);
            return false;
        }
    }
    const double H = getHEdificio(sef) / 100.0;

    try {
        CalcCenRigMas(sef, piani);
    } catch (const std::exception&) {
        AggiungiErrore(TE_ErroreInternoCenRig, c.errori);
        return false;
    }
    // Rigid floors, with the masters at the centres of mass just found. The
    // equivalent static forces below go to the floor's nodes in proportion
    // to their masses: through the floor their resultant acts at the master.
    // Both take the walls' masses spread over their rows at the floor: by
    // the nodes' own alone a floor carried by walls would have its master
    // at the middle of its nodes and get no forces.
    const std::vector<double> ripartizione = MasseRipartizionePiani(sef);
    if (d.Opzioni.ImpalcatiRigidi != 0)
        CreaMasterImpalcatiRigidi(sef, ripartizione);
    // The storey weights apart: the permanent ones and ψ2 Qk.
    const std::vector<double> psiQ = MassePsiQPiani(m, sef, c.posQ, c.posUtente);
    const std::vector<double> G2 = MasseG2Piani(m, sef, c.posG2, c.posUtente);
    for (std::size_t p = 0; p < static_cast<std::size_t>(nr) && p < psiQ.size() && p < piani.MassePiano.size(); ++p) {
        piani.MtotpsiQ[p] = std::min(psiQ[p], piani.MassePiano[p]);
        piani.MtotG2[p] = p < G2.size() ? std::min(G2[p], piani.MassePiano[p] - piani.MtotpsiQ[p]) : 0.0;
        piani.MtotG1[p] = piani.MassePiano[p] - piani.MtotpsiQ[p] - piani.MtotG2[p];
    }
    sef.PesoG.assign(static_cast<std::size_t>(nr), 0.0);
    sef.PesoQ.assign(static_cast<std::size_t>(nr), 0.0);
    sef.Peso3.assign(static_cast<std::size_t>(nr), 0.0);
    sef.PesoW.assign(static_cast<std::size_t>(nr), 0.0);
    for (std::size_t p = 0; p < static_cast<std::size_t>(nr); ++p) {
        sef.PesoG[p] = (piani.MtotG1[p] + piani.MtotG2[p]) * g;
        sef.Peso3[p] = piani.MtotG2[p] * g;
        sef.PesoQ[p] = piani.MtotpsiQ[p] * g;
        sef.PesoW[p] = sef.PesoG[p] + sef.PesoQ[p];
    }

    // Columns below each node and storeys with vertical elements.
    sef.PianoConElementi.assign(static_cast<std::size_t>(sef.NumPiani) + 1, 0);
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (!a.Pilastro || a.Fondazione)
            continue;
        const auto& I = At(sef.Nodi, a.NodoI);
        const auto& J = At(sef.Nodi, a.NodoJ);
        const int32_t alto = J.Z >= I.Z ? a.NodoJ : a.NodoI;
        auto& na = At(sef.Nodi, alto);
        na.PilastroSotto = k;
        if (na.Piano >= 0 && na.Piano < static_cast<int32_t>(sef.PianoConElementi.size()))
            sef.PianoConElementi[static_cast<std::size_t>(na.Piano)] = 1;
    }

    // Vertical seismic action on long or inclined beams, from each beam's
    // own first period, when the vertical analysis is static.
    const int pos6 = m.DatiGenModello.getPosAzione(6);
    if (pos6 > 0 && sef.TipoAnalisiV == 1 && c.sismico) {
        // Vertical design spectrum of the ultimate state (reduced by qZ).
        const nubrel::TSpettroSito slv = SpettriSitoDiProgetto(m)[0];
        // The model keeps no member groups. A group here is a span: the
        // segments of one model member joined at nodes that no column
        // carries, so a long beam split by the nodes along it (secondary
        // beams) is still long, while a column along it ends the span.
        // One rising segment makes the whole span rising.
        std::vector<int32_t> radice(static_cast<std::size_t>(sef.NumAste) + 1);
        for (int32_t k = 0; k <= sef.NumAste; ++k)
            radice[static_cast<std::size_t>(k)] = k;
        auto trova = [&](int32_t k) {
            while (radice[static_cast<std::size_t>(k)] != k)
                k = radice[static_cast<std::size_t>(k)] = radice[static_cast<std::size_t>(radice[static_cast<std::size_t>(k)])];
            return k;
        };
        std::map<std::pair<int32_t, int32_t>, int32_t> estremo; // (model member, node) -> segment
        for (int32_t k = 1; k <= sef.NumAste; ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            if (a.AstaModello <= 0 || a.Pilastro)
                continue;
            for (const int32_t nodo : {a.NodoI, a.NodoJ}) {
                if (At(sef.Nodi, nodo).PilastroSotto != 0)
                    continue;
                const auto [it, nuovo] = estremo.emplace(std::pair{a.AstaModello, nodo}, k);
                if (!nuovo)
                    radice[static_cast<std::size_t>(trova(k))] = trova(it->second);
            }
        }
        std::map<int32_t, std::pair<long, bool>> gruppi; // span root -> (length cm, rising)
        for (int32_t k = 1; k <= sef.NumAste; ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            if (a.AstaModello <= 0 || a.Pilastro)
                continue;
            auto& gr = gruppi[trova(k)];
            gr.first += std::lround(lungAsta(sef, k));
            gr.second = gr.second || confrS(At(sef.Nodi, a.NodoJ).Z, At(sef.Nodi, a.NodoI).Z, 1) > 0;
        }
        for (int32_t k = 1; k <= sef.NumAste; ++k) {
            auto& a = sef.Aste[static_cast<std::size_t>(k)];
            const auto& z = At(sef.Sezioni, a.Sezione);
            if (z.CodiceFondazione == 4 || a.Pilastro || a.Tipo >= 4)
                continue;
            const double L = lungAsta(sef, k) / 100.0;
            bool mensola = false;
            long lunghezzaGruppo = 0;
            bool sale = false;
            if (a.AstaModello > 0 && a.AstaModello <= m.GestioneAste.getNumElemsGlob()) {
                const auto pn = m.GestioneAste.getPianoNum(a.AstaModello);
                mensola = m.GestioneAste.eMensola(pn.Piano, pn.Num);
                std::tie(lunghezzaGruppo, sale) = gruppi[trova(k)];
            }
            const bool piana = confrS(std::fabs(At(sef.Nodi, a.NodoJ).Z - At(sef.Nodi, a.NodoI).Z), 1.0, 1) <= 0;
            if (!mensola && lunghezzaGruppo <= 2000 && !sale && piana && L < 20.0)
                continue;
            const double w = k < static_cast<int32_t>(c.pesoProprio.size()) ? c.pesoProprio[static_cast<std::size_t>(k)] : 0.0;
            CaricoSismicoVerticaleAsta(mensola, slv, a, z, L, w, pos6, g);
        }
    }

    // First periods.
    sef.CoeffPeriodoX = sef.CoeffPeriodoY = sef.T1X = sef.T1Y = 0;
    const vantor::TNormativa norm = sef.Normativa;
    bool isolatori = false;
    for (int g2 = 1; g2 <= m.GestioneAste.getNumElemsGlob() && !isolatori; ++g2) {
        const vantor2::TSezione* sez = Sezione(m, m.GestioneAste.getAstaGlob(g2).Sezione);
        isolatori = sez != nullptr && (FormaIsolatore(sez->Forma));
    }
    // The period from the height, T1 = C1 H^(3/4), with the coefficient of
    // the structure.
    auto periodoDallAltezza = [&] {
        const double C1 = m.calcolaCoefC1();
        sef.CoeffPeriodoX = sef.CoeffPeriodoY = C1;
        sef.T1X = sef.T1Y = C1 * std::pow(H, 0.75);
        return C1;
    };
    if (norm == vantor::TNormativa::Eurocodici || norm == vantor::TNormativa::DM2008) {
        if (isolatori) {
            sef.T1X = sef.T1Y = d.Sito.PeriodoIsolato;
        } else {
            periodoDallAltezza();
        }
    } else if (norm == vantor::TNormativa::DM2018 && EdificioInMuraturaPortante(m) && !isolatori) {
        // The storey stiffness is that of the columns: it knows nothing of
        // load-bearing masonry walls. The period of a masonry building comes
        // from its height, T1 = C1 H^(3/4) with C1 = 0.050.
        periodoDallAltezza();
    } else if (norm == vantor::TNormativa::DM2018) {
        // T1 = 2 sqrt(d) needs every storey's stiffness. Without it a zero
        // period (the ordinate at T = 0, below the plateau) or one from
        // the columns alone (too long beside stiff walls) would lower the
        // forces: the period then comes from the height, with the
        // coefficient of the structure, and the warning says so.
        int32_t ignoto = 0;
        for (std::size_t p = 1; p < piani.RigidezzaIgnota.size() && ignoto == 0; ++p)
            if (piani.RigidezzaIgnota[p] != 0)
                ignoto = static_cast<int32_t>(p);
        if (ignoto != 0 ||
            !CalcT1_DM2018(piani.RigXPiano, piani.RigYPiano, piani.MassePiano, g, H, sef.T1X, sef.T1Y,
                           sef.CoeffPeriodoX, sef.CoeffPeriodoY) ||
            !(sef.T1X > 0) || !(sef.T1Y > 0)) {
            const double C1 = periodoDallAltezza();
            std::string causa;
            if (ignoto != 0) {
                int32_t piano = ignoto;
                for (int32_t i = 1; i <= sef.NumNodi; ++i)
                    if (At(sef.Nodi, i).PianoReale == ignoto) {
                        piano = At(sef.Nodi, i).Piano;
                        break;
                    }
                causa = vantor::Format("Il piano %d ha pareti con aperture, non rettilinee o non comprese tra due "
                                       "impalcati successivi, di cui non è nota la rigidezza di piano. ",
                                       {piano});
            }
            AggiungiErroreSuffisso(TE_PrimoPeriodoAnaStat,
                                   causa + vantor::Format("Si assume la stima T1 = C1·H^(3/4) = %.3f s con C1 = %.3f "
                                                          "e H = %.2f m",
                                                          {sef.T1X, C1, H}),
                                   c.errori);
        }
    }

    // Equivalent static forces and their torsion, for a seismic model.
    sef.ForzaStaticaX.assign(static_cast<std::size_t>(nr), 0.0);
    sef.ForzaStaticaY.assign(static_cast<std::size_t>(nr), 0.0);
    if (c.sismico) {
        const double TB = sef.SpettroDM.Tb, TC = sef.SpettroDM.Tc, TD = sef.SpettroDM.Td;
        std::vector<double> W(sef.PesoW.begin(), sef.PesoW.end());
        for (int dir = 0; dir < 2; ++dir) {
            const double T1 = dir == 0 ? sef.T1X : sef.T1Y;
            const double lambda = FattoreLambda(nr, T1, TC);
            // An assessment takes the SLV action as a design does: the PGA
            // search multiplies every seismic condition by its own factor
            // afterwards, so the forces are sized here at the curve's
            // ordinate, never at a unit acceleration.
            const double Sd = SdForzeStatiche(sef.Spettri[0], T1, TB);
            (dir == 0 ? sef.ForzaStaticaX : sef.ForzaStaticaY) = ForzeStaticheEquivalenti(W, piani.Quote, Sd, lambda, g);
        }
        // The floor forces load the seismic conditions only in a static
        // analysis (a modal one gets them from the spectrum); the torsion of
        // the accidental eccentricity is a static condition in both.
        if (sef.TipoAnalisiH == 1) {
            RipForzeNodiPianiReali(sef, ripartizione, m.DatiGenModello.getPosAzione(4), m.DatiGenModello.getPosAzione(5));
            for (int dir = 0; dir < 2 && !isolatori; ++dir) {
                const double T1 = dir == 0 ? sef.T1X : sef.T1Y;
                if (PrimoPeriodoFuoriLimite(norm, T1, TC, TD))
                    AggiungiErrore(TE_PrimoPeriodo, c.errori, nullptr, static_cast<float>(T1));
            }
        }
        RipForzeNodiMTorsPianiReali(sef, ripartizione, d.Sito.EccentricitaAccidentale / 100.0,
                                    m.DatiGenModello.getPosAzione(7), m.DatiGenModello.getPosAzione(8));
    }
    // The reports quote the periods of the last preparation from the
    // general data.
    m.DatiGenModello.PeriodiAnalisi = {static_cast<float>(sef.T1X), static_cast<float>(sef.CoeffPeriodoX),
                                       static_cast<float>(sef.T1Y), static_cast<float>(sef.CoeffPeriodoY)};

    // A behaviour factor so high that the ultimate design spectrum drops
    // below the damage one would make the damage state govern unseen.
    if (c.sismico && norm == vantor::TNormativa::DM2018 && !c.nonLineare && (sef.TipoAnalisiV == 0 || sef.TipoAnalisiV == 1) && c.pga == 0)
        ControllaSpettroSLVSopraSLD(m, c.errori);
    // The vertical component's design curves never take a behaviour factor
    // above 1.5: a larger one entered is said, not used.
    if (c.sismico && !c.nonLineare)
        ControllaFattoreComportamentoVerticale(m, c.errori);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// The reference stiffness of a member's end connections.

std::array<double, 6> RigidezzeRiferimentoVincoliInterni(const nubrel::TInputMovra& m, int piano, int num)
{
    const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(piano, num);
    const int t = a.Sezione;
    if (t < 1 || t > m.EditorTipologie.numTipologie() || m.EditorTipologie.Tipologia(t).Forma == 0 ||
        FormaTipologia(m.EditorTipologie.Tipologia(t).Forma) == TFormaTipologia::Vuota)
        throw vantor::EMovra("L'asta non ha una sezione valida: la sua rigidezza non è calcolabile");
    uint8_t mat = 0;
    const corlin::TSefSezione z = SezioneSefDiTipo(m, t, mat);
    if (!(z.E > 0) || !(z.Geo[0] > 0))
        throw vantor::EMovra("La sezione dell'asta non ha modulo elastico o area: la sua rigidezza non è calcolabile");
    // The flexible length as the solver member gets it: the distance of
    // the two nodes less the rigid joint zones.
    const TEstremi e = EstremiAsta(m, a);
    const auto nI = m.GestioneNodi.getNodo(e.I.Piano, e.I.Num), nJ = m.GestioneNodi.getNodo(e.J.Piano, e.J.Num);
    const double dx = nJ.X - nI.X, dy = nJ.Y - nI.Y, dz = nJ.Z - nI.Z;
    double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (m.DatiGenModello.StrutturaDatiGenerali.Opzioni.ConcioRigido != 0 &&
        CodiceElementoIsolatore(m.EditorTipologie.Tipologia(t)) == 0) {
        double zi = 0, zj = 0;
        if (EPilastro(a.TipoAsta)) {
            double offset = 0;
            if (ZonaRigidaPilastro(m, e.I.Num, e.I.Piano, nJ.Z, nI.Z, 3.0, offset) && offset > 0)
                zi = offset;
        } else {
            zi = a.LRigidaIni;
            zj = a.LRigidaFin;
        }
        if (confrS(L - zi - zj, 3.0, 1) > 0)
            L -= std::max(0.0, zi) + std::max(0.0, zj);
    }
    if (!(L > 0))
        throw vantor::EMovra("L'asta ha lunghezza nulla: la sua rigidezza non è calcolabile");
    const corlin::TSefTipParamRigFes f = corlin::getParamRigFesDefault();
    const double EA = z.E * z.Geo[0] * f.F[0], EIxz = z.E * z.Geo[3] * f.F[1], EIxy = z.E * z.Geo[2] * f.F[2],
                 GJ = z.G * z.Geo[4] * f.F[3];
    std::array<double, 6> k{};
    for (int g = 0; g < 6; ++g) {
        // daN/cm to daN/m, daN*cm/rad to daN*m/rad, as the model keeps them.
        const double ks = corlin::getCoeffRig(EA, GJ, EIxy, EIxz, L, g);
        k[static_cast<std::size_t>(g)] = g < 3 ? ks * 100.0 : ks / 100.0;
    }
    return k;
}

// ---------------------------------------------------------------------------
// Run selectors and section properties.

uint8_t TipoAnalisiCalcolo(bool Dinamica, bool Flag1, bool Flag2, const nubrel::TInputMovra& modello)
{
    if (Flag1 || Flag2)
        return 1;
    return modello.DatiGenModello.eTipoAnalisiDinamica(Dinamica ? 1 : 0) ? 2 : 1;
}

uint8_t TipoAnalisiSismica(int componente, bool forzato, bool forzatoStatico, const nubrel::TInputMovra& modello)
{
    if (forzato || forzatoStatico)
        return 1;
    return modello.DatiGenModello.eTipoAnalisiDinamica(componente) ? 2 : 1;
}

uint8_t ZonaSismicaCalcolo(bool Flag1, bool Flag2, const nubrel::TInputMovra& modello)
{
    if (Flag1 || Flag2)
        return 0;
    const int z = modello.DatiGenModello.zonaSismicaPerCalcolo();
    if (z < 0 || z > 255)
        vantor::LanciaRangeError(z, 0, 255);
    return static_cast<uint8_t>(z);
}

uint8_t TipoInterventoCalcolo(bool Flag, const nubrel::TInputMovra& modello)
{
    if (Flag)
        return 0;
    const auto t = modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    return t == nubrel::TTipoCalcoloIndicatore::Vulnerabilita ? 1
           : t == nubrel::TTipoCalcoloIndicatore::Adeguamento ? 2
                                                               : 0;
}

bool ModelloConIsolatori(const nubrel::TInputMovra& modello)
{
    for (int g = 1; g <= modello.GestioneAste.getNumElemsGlob(); ++g) {
        const vantor2::TSezione* sez = Sezione(modello, modello.GestioneAste.getAstaGlob(g).Sezione);
        if (sez != nullptr && (FormaIsolatore(sez->Forma)))
            return true;
    }
    return false;
}

corlin::TVetTipoVerifica TipiVerificaCalcolo(const nubrel::TInputMovra& modello, bool sismico, uint8_t intervento)
{
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    if (d.Codici.MetodoVerifica != 0)
        return {5};
    corlin::TVetTipoVerifica t{0, 1, 2, 3, 4};
    if (!sismico)
        return t;
    const bool ntc = d.Codici.Normativa == vantor::TNormativa::DM2008 || d.Codici.Normativa == vantor::TNormativa::DM2018;
    if (ModelloConIsolatori(modello) || (intervento != 0 && ntc))
        t.push_back(8);
    // The operational limit of use classes III and IV (NTC 2018 §7.1), whose
    // combinations the model's envelopes hold (GetTipiVerValidi): without
    // its results every check that reads the envelopes would stop.
    if (d.Sito.ClasseUso >= 3)
        t.push_back(9);
    return t;
}

uint8_t CodiceElementoFondazione(const nubrel::TInputMovra&, bool Fondazione)
{
    return Fondazione ? 4 : 0;
}

void CalcolaProprietaMaterialeSezione(int Tipologia, const nubrel::TInputMovra& modello, uint8_t SpessoreTubo,
                                      double& E, double& G, double& PesoSpecifico, uint8_t& TipoMateriale)
{
    E = G = PesoSpecifico = 0;
    TipoMateriale = 0;
    const vantor2::TSezione& s = modello.EditorTipologie.Tipologia(Tipologia);
    const auto& mat = modello.EditorMateriali;
    const int n = s.NumMateriale;
    const uint8_t metodo = modello.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica;
    switch (FormaTipologia(s.Forma)) {
    case TFormaTipologia::Generica:
        return;
    case TFormaTipologia::Composta:
        TipoMateriale = 1;
        if (n >= 1 && n <= vantor2::NumMaterialiPerTipo) {
            E = mat.Cls(n).Ec;
            G = ModuloTaglio(mat.Cls(n).Poisson, mat.Cls(n).Ec);
            // The steel tube or profile stiffens the column well beyond its
            // concrete: one modulus weighted on the steel's and the
            // concrete's second moments over the outline the section's
            // parameters give. A type whose steel is not in the catalogue
            // keeps its concrete (its column's check says why it is not
            // checked); a catalogue that cannot be read stops the model.
            const auto k = checkdata::TipologiaCompostaAmmessa(s);
            const double Ea = ModuloAcciaioComposta(s, mat);
            if (k) {
                const double eq = checkdata::ModuloEquivalenteTipologiaComposta(*k, Ea, E);
                if (std::isfinite(eq) && eq > 0) {
                    E = eq;
                    G = ModuloTaglio(mat.Cls(n).Poisson, static_cast<float>(eq));
                }
            }
        }
        PesoSpecifico = s.PesoSpecificoK / 1e6;
        return;
    case TFormaTipologia::Pendolo:
        TipoMateriale = 6;
        return;
    case TFormaTipologia::Isolatore: {
        // A slider has no body of its own: its axial stiffness comes from
        // the isolators of the model.
        TipoMateriale = 6;
        const vantor2::TDatiIsolatoreSezione d = vantor2::DatiIsolatore(s);
        if (d.Tipo != 2) {
            E = d.E;
            G = d.G;
        }
        return;
    }
    default:
        break;
    }
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return;
    switch (s.TipoMateriale) {
    case 0: {
        TipoMateriale = 1;
        const auto& c = mat.Cls(n);
        E = c.Ec;
        G = ModuloTaglio(c.Poisson, c.Ec);
        PesoSpecifico = c.GetPesoSP() / 1e6;
        break;
    }
    case 2: {
        TipoMateriale = 2;
        const auto& a = mat.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, n);
        E = a.E;
        G = a.G > 0 ? a.G : ModuloTaglio(0.3f, a.E);
        PesoSpecifico = a.PesoSpecifico / 1e6;
        break;
    }
    case 3: {
        TipoMateriale = 3;
        const auto& l = mat.Generico(vantor2::TTipoMateriale::Legno, n);
        if (metodo == 0) {
            E = l.E;
            G = l.G;
        }
        PesoSpecifico = l.PesoSpecifico / 1e6;
        break;
    }
    case 4: {
        TipoMateriale = 4;
        const auto& l = mat.Generico(vantor2::TTipoMateriale::Muratura, n);
        E = l.E;
        G = l.G;
        PesoSpecifico = l.PesoSpecifico / 1e6;
        break;
    }
    default:
        break;
    }
    (void)SpessoreTubo;
}

double RigidezzaEfficaceIsolatoreFP(double N, float R, float mu, float D)
{
    const double c = std::abs(std::min(0.0, N));
    if (c == 0)
        return 0;
    return c * (1.0 / static_cast<double>(R) + static_cast<double>(mu) / std::abs(static_cast<double>(D)));
}

int32_t CodiceElementoIsolatore(const vantor2::TSezione& s)
{
    if (FormaTipologia(s.Forma) == TFormaTipologia::Pendolo)
        return 3;
    if (FormaTipologia(s.Forma) != TFormaTipologia::Isolatore)
        return 0;
    const uint8_t t = vantor2::DatiIsolatore(s).Tipo;
    if (t == 2)
        return 4;
    return t == 0 || t == 1 || t == 3 || t == 4 ? 3 : 0;
}

std::array<double, 3> RigidezzeIsolatoreSezione(const vantor2::TSezione& s)
{
    const vantor2::TDatiIsolatoreSezione d = vantor2::DatiIsolatore(s);
    if (FormaTipologia(s.Forma) == TFormaTipologia::Isolatore)
        return {d.K1, d.K2, d.KV};
    if (FormaTipologia(s.Forma) != TFormaTipologia::Pendolo)
        return {0, 0, 0};
    // The first solve needs a stiffness before any axial force is known:
    // the type's design vertical load stands for it (a downward load is a
    // compression, hence the sign). The isolator iteration of the
    // calculation then works from the computed quasi-permanent forces.
    if (d.R == 0 || d.Spostamento == 0)
        throw vantor::EMovra("Isolatore a pendolo \"" + s.Nome +
                             "\": raggio di curvatura o spostamento di progetto nullo");
    const double k = RigidezzaEfficaceIsolatoreFP(-static_cast<double>(d.Carico), d.R, d.Attrito, d.Spostamento);
    return {k, k, 800.0 * k};
}

double CoefficienteDilatazioneTermica(int Tipologia, const nubrel::TInputMovra& modello)
{
    const vantor2::TSezione& s = modello.EditorTipologie.Tipologia(Tipologia);
    const int n = s.NumMateriale;
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return 0;
    if (s.TipoMateriale == 0)
        return modello.EditorMateriali.Cls(n).AlfaT;
    return 0;
}

// ---------------------------------------------------------------------------
// Gravity data and masses.

void CarichiGravitaAste(const nubrel::TInputMovra& modello, int posG, int posG2, int posQ, corlin::TSefInput& sef,
                        const vantor::TVetSingle& extraIni, const vantor::TVetSingle& extraFin,
                        const std::vector<double>& pesoProprioAsta)
{
    const double g = nubrel::grav;
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        corlin::TSefAsta& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.Tipo == 3 || a.Tipo == 4)
            continue;
        double Gi = 0, Gf = 0, G2i = 0, G2f = 0, Qi = 0, Qf = 0;
        auto somma = [&](int pos, double& i, double& f) {
            if (pos <= 0 || pos >= static_cast<int>(a.CarichiGlobali.size()))
                return;
            SommaCompressione(i, a.CarichiGlobali[static_cast<std::size_t>(pos)].Zi, g);
            SommaCompressione(f, a.CarichiGlobali[static_cast<std::size_t>(pos)].Zf, g);
        };
        somma(posG, Gi, Gf);
        somma(posG2, G2i, G2f);
        somma(posQ, Qi, Qf);
        // User actions of a permanent or variable kind.
        const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
        const int nu = d.Azioni.NumAzioniUtente;
        const int primo = sef.NumAzioni() - nu + 1;
        for (int j = 1; j <= nu; ++j) {
            const uint8_t t = d.Azioni.Tipi[j];
            if (t == 1)
                somma(primo + j - 1, Gi, Gf);
            else if (t == 3)
                somma(primo + j - 1, G2i, G2f);
            else if (t == 2)
                somma(primo + j - 1, Qi, Qf);
        }
        const double w = k < static_cast<int32_t>(pesoProprioAsta.size()) ? pesoProprioAsta[static_cast<std::size_t>(k)] : 0.0;
        const double ei = k < static_cast<int32_t>(extraIni.size()) ? extraIni[static_cast<std::size_t>(k)] : 0.0;
        const double ef = k < static_cast<int32_t>(extraFin.size()) ? extraFin[static_cast<std::size_t>(k)] : 0.0;
        const nubrel::TPianoNum pn = modello.GestioneAste.getPianoNum(a.AstaModello);
        const double psi = modello.DatiGenModello.getCoeffS(pn.Piano, 0);
        a.DatiGravita = DatiGravitaAsta(psi, g, Gi, Gf, G2i, G2f, Qi, Qf, ei, ef, w);
    }
}

void MasseAste(const nubrel::TInputMovra& modello, int posG, int posG2, int posQ, int primaAzioneUtente,
               corlin::TSefInput& sef, const vantor::TVetSingle& scaleIni, const vantor::TVetSingle& scaleFin)
{
    const double g = nubrel::grav;
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        corlin::TSefAsta& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.Tipo == 3 || a.Tipo == 4 || a.AstaModello <= 0)
            continue;
        // Mean of the two ends of the compressive (downward) loads, as masses.
        double G = 0, Q = 0;
        auto somma = [&](int pos, double& m) {
            if (pos <= 0 || pos >= static_cast<int>(a.CarichiGlobali.size()))
                return;
            double i = 0, f = 0;
            SommaCompressione(i, a.CarichiGlobali[static_cast<std::size_t>(pos)].Zi, g);
            SommaCompressione(f, a.CarichiGlobali[static_cast<std::size_t>(pos)].Zf, g);
            m += (i + f) / 2;
        };
        // The own weight is already a load of the permanent condition.
        somma(posG, G);
        somma(posG2, G);
        somma(posQ, Q);
        for (int j = 1; j <= d.Azioni.NumAzioniUtente && primaAzioneUtente > 0; ++j) {
            const uint8_t t = d.Azioni.Tipi[j];
            if (t == 1 || t == 3)
                somma(primaAzioneUtente + j - 1, G);
            else if (t == 2)
                somma(primaAzioneUtente + j - 1, Q);
        }
        const double scale = (k < static_cast<int32_t>(scaleIni.size()) ? std::fabs(scaleIni[static_cast<std::size_t>(k)]) : 0.0) +
                             (k < static_cast<int32_t>(scaleFin.size()) ? std::fabs(scaleFin[static_cast<std::size_t>(k)]) : 0.0);
        const nubrel::TPianoNum pn = modello.GestioneAste.getPianoNum(a.AstaModello);
        const double psi = modello.DatiGenModello.getCoeffS(pn.Piano, 0);
        a.MassaLin = G + psi * Q + scale / 2 / g;
    }
}

std::vector<char> NodiAppoggiatiAlSuolo(const corlin::TSefInput& sef)
{
    std::vector<char> r(static_cast<std::size_t>(std::max(sef.NumNodi, 0)) + 1, 0);
    for (int32_t i = 1; i <= sef.NumNodi && static_cast<std::size_t>(i) < sef.Nodi.size(); ++i) {
        const corlin::TSefNodo& n = sef.Nodi[static_cast<std::size_t>(i)];
        r[static_cast<std::size_t>(i)] = n.Vincoli[2] != 0 || n.Molle[2] > 0 || n.Plinto != 0;
    }
    for (std::size_t g = 1; g < sef.Piastre.size(); ++g) {
        const corlin::TSefPiastra& p = sef.Piastre[g];
        if (p.Terreno <= 0)
            continue;
        for (std::size_t e = 1; e < p.Elementi.size(); ++e)
            for (int k = 0; k < p.Elementi[e].NumVertici(); ++k) {
                const int32_t nodo = p.Elementi[e].Nodi[static_cast<std::size_t>(k)];
                if (nodo >= 1 && static_cast<std::size_t>(nodo) < r.size())
                    r[static_cast<std::size_t>(nodo)] = 1;
            }
    }
    return r;
}

namespace {

// Per real floor, the share of its mass the compressive loads of the
// conditions `pos` bring, each load times `fattore` of its storey: on the
// members (half to each end) and on the nodes, each at most the mass it
// belongs to.
std::vector<double> MasseCondizioniPiani(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef,
                                         const std::vector<int>& pos, const std::function<double(int)>& fattore)
{
    const double g = nubrel::grav;
    const auto nr = static_cast<std::size_t>(std::max(sef.NumPianiReali, 0));
    std::vector<double> r(nr, 0.0);
    auto aggiungi = [&](int32_t nodo, double m) {
        const int32_t p = vantor::At(sef.Nodi, nodo).PianoReale;
        if (p >= 0 && p < static_cast<int32_t>(nr))
            r[static_cast<std::size_t>(p)] += m;
    };
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        const corlin::TSefAsta& a = vantor::At(sef.Aste, k);
        if (a.Tipo == 3 || a.Tipo == 4 || a.AstaModello <= 0 || !(a.MassaLin > 0))
            continue;
        double Q = 0;
        for (int c : pos) {
            if (c >= static_cast<int>(a.CarichiGlobali.size()))
                continue;
            double i = 0, f = 0;
            SommaCompressione(i, a.CarichiGlobali[static_cast<std::size_t>(c)].Zi, g);
            SommaCompressione(f, a.CarichiGlobali[static_cast<std::size_t>(c)].Zf, g);
            Q += (i + f) / 2;
        }
        const double m =
            std::min(fattore(modello.GestioneAste.getPianoNum(a.AstaModello).Piano) * Q, a.MassaLin) * lungAsta(sef, k) / 2;
        aggiungi(a.NodoI, m);
        aggiungi(a.NodoJ, m);
    }
    for (int32_t i = 1; i <= sef.NumNodi; ++i) {
        const corlin::TSefNodo& n = vantor::At(sef.Nodi, i);
        double Q = 0;
        for (int c : pos)
            if (c < static_cast<int>(n.Forze.size()))
                SommaCompressione(Q, n.Forze[static_cast<std::size_t>(c)].Z, g);
        if (Q > 0 && n.Piano >= 0 && n.Piano <= nubrel::MaxPiani)
            aggiungi(i, std::min(fattore(n.Piano) * Q, std::max(n.Masse[0], 0.0)));
    }
    return r;
}

// The load condition at `pos` (when there is one) and the user conditions
// of kind `tipo`, numbered from `primaAzioneUtente`.
std::vector<int> CondizioniDelTipo(const nubrel::TInputMovra& modello, int pos, int primaAzioneUtente, int tipo)
{
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    std::vector<int> r;
    if (pos > 0)
        r.push_back(pos);
    for (int j = 1; j <= d.Azioni.NumAzioniUtente && primaAzioneUtente > 0; ++j)
        if (d.Azioni.Tipi[j] == tipo)
            r.push_back(primaAzioneUtente + j - 1);
    return r;
}

} // namespace

std::vector<double> MassePsiQPiani(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int posQ,
                                   int primaAzioneUtente)
{
    // The conditions whose loads count as variable in the masses.
    const std::vector<int> variabili = CondizioniDelTipo(modello, posQ, primaAzioneUtente, 2);
    std::vector<double> r = MasseCondizioniPiani(
        modello, sef, variabili, [&](int piano) { return modello.DatiGenModello.getCoeffS(piano, 0); });
    // The plates' variable masses hold their combination factor already.
    for (const auto& q : MassePiastrePiani(sef))
        if (q.PianoReale >= 0 && static_cast<std::size_t>(q.PianoReale) < r.size())
            r[static_cast<std::size_t>(q.PianoReale)] += q.Variabile;
    return r;
}

std::vector<double> MasseG2Piani(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int posG2,
                                 int primaAzioneUtente)
{
    // The non-structural condition and the user conditions of its kind.
    const std::vector<int> permanenti = CondizioniDelTipo(modello, posG2, primaAzioneUtente, 3);
    if (permanenti.empty())
        return std::vector<double>(static_cast<std::size_t>(std::max(sef.NumPianiReali, 0)), 0.0);
    std::vector<double> r = MasseCondizioniPiani(modello, sef, permanenti, [](int) { return 1.0; });
    // The plates keep their non-structural loads (the floors' finishes on a
    // wall's edge, a raft's own G2) in a mass group of their own; without
    // the non-structural condition those loads join the structural one.
    if (posG2 > 0)
        for (const auto& q : MassePiastrePiani(sef))
            if (q.PianoReale >= 0 && static_cast<std::size_t>(q.PianoReale) < r.size())
                r[static_cast<std::size_t>(q.PianoReale)] += q.NonStrutturale;
    return r;
}

void MasseNodi(const nubrel::TInputMovra& modello, int posG, int posG2, int posQ, int primaAzioneUtente,
               corlin::TSefInput& sef, const std::vector<double>& extraNodi)
{
    const double g = nubrel::grav;
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= modello.GestioneNodi.numElementi(s); ++n) {
            nubrel::TTipoIndiceSef tipo;
            const int idx = modello.GestioneNodi.getIndiceSEF(s, n, tipo);
            if (idx < 1)
                continue;
            const bool master = tipo == nubrel::TTipoIndiceSef::Master;
            if ((master && idx > sef.NumMaster) || (!master && idx > sef.NumNodi))
                continue;
            const corlin::TVetSefPunto3D& forze =
                master ? sef.Master[static_cast<std::size_t>(idx)].Forze : sef.Nodi[static_cast<std::size_t>(idx)].Forze;
            double G = 0, Q = 0;
            auto z = [&](int pos) { return pos > 0 && pos < static_cast<int>(forze.size()) ? forze[static_cast<std::size_t>(pos)].Z : 0.0; };
            SommaCompressione(G, z(posG), g);
            if (posG2 > 0)
                SommaCompressione(G, z(posG2), g);
            SommaCompressione(Q, z(posQ), g);
            for (int j = 1; j <= d.Azioni.NumAzioniUtente && primaAzioneUtente > 0; ++j) {
                const uint8_t t = d.Azioni.Tipi[j];
                if (t == 1 || t == 3)
                    SommaCompressione(G, z(primaAzioneUtente + j - 1), g);
                else if (t == 2)
                    SommaCompressione(Q, z(primaAzioneUtente + j - 1), g);
            }
            const nubrel::TNodo nodo = modello.GestioneNodi.getNodo(s, n);
            const double mG = nodo.IgnoraMassa ? 0.0 : nodo.Massa;
            const double extra = idx < static_cast<int>(extraNodi.size()) && !master ? std::fabs(extraNodi[static_cast<std::size_t>(idx)]) / g : 0.0;
            const double psi = modello.DatiGenModello.getCoeffS(s, 0);
            const double M0 = MassaDaCarichi(psi, extra, Q, mG / 100.0 + G);
            if (master) {
                sef.Master[static_cast<std::size_t>(idx)].Masse[0] += M0;
            } else {
                auto& ms = sef.Nodi[static_cast<std::size_t>(idx)].Masse;
                ms = {M0, 0, 0, 0};
            }
        }
}

// ---------------------------------------------------------------------------
// Cracked stiffness.

bool CalcolaSforziAssialiPreliminari(const corlin::TSefInput& input,
                                     std::vector<std::vector<std::vector<double>>>& sforzi, std::string& testoErrore)
{
    static std::atomic<int> contatore{0};
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("movra_" + std::to_string(contatore++) + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(&input)) +
         ".tempCalcCartVertSism");
    struct Cancella {
        std::filesystem::path f;
        ~Cancella()
        {
            std::error_code ec;
            std::filesystem::remove(f, ec);
        }
    } cancella{file};
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(file.string());
    corlin::TPlot3DDatiGr plot;
    corlin::initZeroDatiPlot(input.NumAste, 0, plot);
    if (!calc.AvviaSalvaCalcolo(input, nullptr, plot, nullptr, false, {}, {})) {
        bool avviso = false;
        corlin::getDescrErrore(input, calc.GetInfoUscita(), testoErrore, avviso);
        if (testoErrore.empty())
            testoErrore = calc.GetInfoUscita().Dettaglio;
        return false;
    }
    const corlin::TTipoVerifica tipo = input.TipiVerifica.empty() ? 0 : input.TipiVerifica[0];
    sforzi.assign(static_cast<std::size_t>(input.NumAste) + 1, {});
    for (int32_t k = 1; k <= input.NumAste; ++k) {
        auto& sk = sforzi[static_cast<std::size_t>(k)];
        sk.assign(static_cast<std::size_t>(input.NumAzioni()) + 1, {});
        const int stazioni = std::min(20, input.Aste[static_cast<std::size_t>(k)].Suddivisioni + 1);
        for (int c = 1; c <= input.NumAzioni(); ++c) {
            const uint8_t t = input.Azioni[static_cast<std::size_t>(c)].Tipo;
            if (t != 1 && t != 2 && t != 14)
                continue;
            const corlin::TSollConciAsta d = calc.GetDiagAsta(k, c, tipo, 0, nullptr, 1.0);
            auto& v = sk[static_cast<std::size_t>(c)];
            for (int st = 0; st < stazioni; ++st)
                v.push_back(d[static_cast<std::size_t>(st)][3]);
        }
    }
    return true;
}

bool AssegnaParametriRigidezzaFessurata(const nubrel::TInputMovra& modello, corlin::TSefInput& sef,
                                        const TCalcoloSforziAssiali& sforziAssiali, std::string& testoErrore)
{
    testoErrore.clear();
    sef.ParamRigFes.assign(1, corlin::TSefTipParamRigFes{});
    sef.NumTipParamRigFes = 0;
    const auto& dg = modello.DatiGenModello;
    if (dg.escludiRigidezzeFessurate())
        return true;
    const auto& op = dg.StrutturaDatiGenerali.Opzioni;
    TDatiRigFes dati;
    dati.daCaricoAssiale = op.RigidezzaPilastriDaN != 0;
    // The user's reduction factors: four per set for sets 2 to 6, then the
    // two factors of condition kind 3.
    for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 4; ++k)
            dati.utente[static_cast<std::size_t>(s)].s[static_cast<std::size_t>(k)] = op.FattoriFessurazione[4 * s + k + 1];
    for (int s = 5; s < 8; ++s)
        dati.utente[static_cast<std::size_t>(s)].s = {1, 1, 1, 1};
    dati.fattoreTipo3a = op.FattoriFessurazione[21];
    dati.fattoreTipo3b = op.FattoriFessurazione[22];
    sef.ParamRigFes = TabellaParamRigFes(dati, corlin::getParamRigFesDefault());
    sef.NumTipParamRigFes = static_cast<int32_t>(sef.ParamRigFes.size()) - 1;

    std::vector<std::vector<std::vector<double>>> diagrammi;
    if (dati.daCaricoAssiale) {
        corlin::TSefInput copia;
        corlin::copiaSefInput(sef, copia);
        copia.TipoAnalisiH = copia.TipoAnalisiV = copia.TipoAnalisi3 = 1;
        const TCalcoloSforziAssiali& calcolo = sforziAssiali ? sforziAssiali : CalcolaSforziAssialiPreliminari;
        if (!calcolo(copia, diagrammi, testoErrore))
            return false;
    }

    std::vector<corlin::TSefMatriceI> modelli;
    for (int t = 0; t < MRF_NumFissi; ++t)
        modelli.push_back(ModelloMatriceRigFes(sef, t));
    for (int32_t k = 1; k <= sef.NumAste; ++k) {
        corlin::TSefAsta& a = sef.Aste[static_cast<std::size_t>(k)];
        a.RigFes = modelli[MRF_Default];
        switch (a.Origine) {
        case 0: {
            if (a.AstaModello <= 0)
                break;
            const auto am = modello.GestioneAste.getAstaGlob(a.AstaModello);
            if (am.Sezione < 1 || am.Sezione > modello.EditorTipologie.numTipologie())
                break;
            const vantor2::TSezione& sez = modello.EditorTipologie.Tipologia(am.Sezione);
            const bool categoria = am.SottoTipo == nubrel::TTipoElementoAsta::Ordinaria ||
                                   am.SottoTipo == nubrel::TTipoElementoAsta::TraveAccoppiamento;
            if (sez.NumMateriale < 1 || sez.TipoMateriale != 0 || !categoria)
                break;
            const TFormaTipologia f = FormaTipologia(sez.Forma);
            if (f == TFormaTipologia::aCroce || f == TFormaTipologia::Circolare || f == TFormaTipologia::DoppioT ||
                f == TFormaTipologia::Rettangolare || f == TFormaTipologia::aT) {
                if (nubrel::AstaOrizzontale(am.TipoAsta)) {
                    a.RigFes = modelli[MRF_Travi];
                } else {
                    a.RigFes = modelli[MRF_Pilastri];
                    if (dati.daCaricoAssiale) {
                        // The smallest sum over the stations of G, G2 and psi Q.
                        double N = 1.7e308;
                        const auto& dm = At(diagrammi, k);
                        const nubrel::TPianoNum pn = modello.GestioneAste.getPianoNum(a.AstaModello);
                        const double psi = modello.DatiGenModello.getCoeffS(pn.Piano, 0);
                        std::size_t stazioni = 0;
                        for (const auto& v : dm)
                            stazioni = std::max(stazioni, v.size());
                        for (std::size_t st = 0; st < stazioni && st < 20; ++st) {
                            double somma = 0;
                            for (int q = 1; q <= sef.NumAzioni(); ++q) {
                                const uint8_t tq = sef.Azioni[static_cast<std::size_t>(q)].Tipo;
                                if (tq != 1 && tq != 2 && tq != 14)
                                    continue;
                                const auto& dq = At(dm, q);
                                const double v = st < dq.size() ? dq[st] : 0.0;
                                if (tq == 1 || tq == 14)
                                    somma += v;
                                else if (tq == 2)
                                    somma += psi * v;
                            }
                            N = std::min(N, somma);
                        }
                        if (stazioni == 0)
                            N = 0;
                        const auto p = vantor2::ParametriSezione(sez);
                        const double fck = modello.EditorMateriali.Cls(sez.NumMateriale).fck;
                        sef.ParamRigFes.push_back(ParametriRigFesDaCaricoAssiale(N, p[0], fck));
                        const int32_t indice = static_cast<int32_t>(sef.ParamRigFes.size()) - 1;
                        for (auto& riga : a.RigFes)
                            for (auto& v : riga)
                                if (v == 2)
                                    v = indice;
                    }
                }
            } else if (sez.Fondazione) {
                a.RigFes = modelli[MRF_Fondazioni];
            }
            break;
        }
        case 1:
            a.RigFes = modelli[MRF_Origine1];
            break;
        case 2:
            a.RigFes = modelli[MRF_Pareti];
            break;
        case 3:
            break;
        default:
            throw vantor::EMovra("Tipo elemento origine non previsto");
        }
    }
    if (dg.StrutturaDatiGenerali.Codici.TipoAnalisi == 2 &&
        dg.StrutturaDatiGenerali.Opzioni.PuntoControllo.Tipo == nubrel::TTipoPuntoControllo::Automatico)
        for (int32_t k = 1; k <= sef.NumAste; ++k)
            UniformaMatriceRigFesPushover(sef, sef.Aste[static_cast<std::size_t>(k)].RigFes);
    return true;
}

// ---------------------------------------------------------------------------
// The driver.

namespace {

// Closing tests on the finished solver model: coupling beams, then the
// dissipative walls of every frame line (not in a seismic assessment). A
// frame line without walls is no wall system and is not reported.
void TestPareteETraviAccoppiamento(TContesto& c, const corlin::TNodiEstremiMuro& bordo)
{
    auto& m = c.m;
    for (int g = 1; g <= m.GestioneAste.getNumElemsGlob(); ++g) {
        const nubrel::TAstaMovra a = m.GestioneAste.getAstaGlob(g);
        if (!nubrel::AstaOrizzontale(a.TipoAsta) || a.SottoTipo != nubrel::TTipoElementoAsta::TraveAccoppiamento)
            continue;
        int regola = 0;
        if (!VerificaTraveAccoppiamento(m, c.sef, bordo, g, regola)) {
            const auto pn = m.GestioneAste.getPianoNum(g);
            AggiungiErrore(TE_TraveAccoppiamentoNonValida, c.errori, c.vista, static_cast<float>(pn.Num),
                           static_cast<float>(pn.Piano), static_cast<float>(regola));
        }
    }
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    if (c.pga != 0 || (d.Regole.TipoStrutturaX.PareteDissipativa == 0 && d.Regole.TipoStrutturaY.PareteDissipativa == 0))
        return;
    for (int t = 1; t <= m.Telai.numElems(); ++t) {
        const uint8_t codice = VerificaParetiDissipativeTelaio(m, c.sef, bordo, t);
        if (codice != 0 && codice != 2)
            AggiungiErrore(TE_ParetiSismicheWarn, c.errori, c.vista, static_cast<float>(t), 0, static_cast<float>(codice));
    }
}

} // namespace

void PreparaDatiCalcolo(TFrameVis3D* vista3D, bool PrimoPassoIsolatoriFP, nubrel::TInputMovra& modello,
                        corlin::TSefInput& sef, corlin::TNodiEstremiMuro& nodiEstremiMuro, TDatiPianiCalcolo& piani,
                        corlin::TPlot3DDatiGr& plot, TVetPreparaDatiCalcoloErrori& errori,
                        const TCallbackProgresso& progresso, const TCalcoloSforziAssiali& sforziAssiali)
{
    if (vista3D != nullptr) {
        vista3D->DimensionaRisVer(TipoElemVis3DParete, modello.Muri.getNumElemsGlob() + 1);
        vista3D->DimensionaRisVer(1, modello.GestioneAste.getNumElemsGlob() + 1);
        for (int g = 1; g <= modello.GestioneAste.getNumElemsGlob(); ++g)
            vista3D->AssegnaRisultatoVerifica(1, g, 0);
    }
    errori.clear();
    nodiEstremiMuro.clear();
    piani = TDatiPianiCalcolo{};

    // The preparation asks for the members of every node many times and
    // changes no member's ends: they are indexed once for the whole run.
    const nubrel::TIndiceAsteNodi asteNodi(modello);
    TContesto c(modello, sef, plot, errori, vista3D);
    const auto& dg = modello.DatiGenModello;
    const auto& d = dg.StrutturaDatiGenerali;
    c.primoPassoFP = PrimoPassoIsolatoriFP;
    c.pga = PrimoPassoIsolatoriFP ? 0 : TipoInterventoCalcolo(false, modello);
    c.sismico = ZonaSismicaCalcolo(false, false, modello) != 0 || PrimoPassoIsolatoriFP;
    c.nonLineare = d.Codici.TipoAnalisi == 2;

    auto fermo = [&](int perc, const char* testo) {
        if (!progresso)
            return false;
        bool stop = false;
        progresso(perc, testo, stop, 0, true);
        if (stop)
            AggiungiErrore(TE_StopCalcolo, errori);
        return stop;
    };

    if (!ValidaModelloPreparazione(c.m, TOpzioniValidazione{c.primoPassoFP, c.pga, c.sismico, c.nonLineare}, c.vista, c.errori))
        return;

    corlin::initZeroSefInput(sef, 0);
    corlin::initZeroDatiPlot(0, 0, plot);
    CalcolaCarichiDaTamponamenti(modello, c.carichiTampAste, c.carichiTampMuri);
    Intestazione(c);

    if (fermo(2, kTestoNodi))
        return;
    CreaNodiSef(c);
    NodiAltezzaNulla(c);

    if (fermo(4, kTestoMesh))
        return;
    if (!SezioniOrtotropePiastre(c))
        return;
    {
        TOpzioniMesh om;
        om.posG = c.posG;
        om.posG2 = c.posG2;
        om.posQ = c.posQ;
        om.posUtente = c.posUtente;
        om.numUtente = c.numUtente;
        om.spinteDinamiche = ZonaSismicaCalcolo(false, false, modello) != 0;
        om.carichiMuri = &c.carichiTampMuri;
        om.sostituzioni = &c.sostituzioni;
        om.vista = c.vista;
        om.puntiDivisione = &c.puntiDivisione;
        om.puntiPlinti = &c.puntiPlinti;
        GeneraMeshModello(modello, sef, plot, nodiEstremiMuro, errori, om);
    }
    CreaSezioni(c);

    if (fermo(6, kTestoAste))
        return;
    CreaAsteSef(c);
    // CarichiTravature: the loads of truss girders onto their load nodes,
    // before the masses, which read the extra loads it records per node.
    c.extraNodi.assign(static_cast<std::size_t>(sef.NumNodi) + 1, 0.0);
    CarichiTravatureReticolari(modello, c.posG, c.posG2, c.posQ, c.posUtente, sef, c.extraNodi, errori);
    UniformaIsolatori(sef);
    UniformaRigidezzeAssiali(sef);
    CarichiGravitaAste(modello, c.posG, c.posG2, c.posQ, sef, c.scaleIni, c.scaleFin, c.pesoProprio);
    MasseAste(modello, c.posG, c.posG2, c.posQ, c.posUtente, sef, c.scaleIni, c.scaleFin);
    MasseNodi(modello, c.posG, c.posG2, c.posQ, c.posUtente, sef, c.extraNodi);
    BlocchiRigidi(c);
    // Members are cut at the plinths along them before the clean-up, which
    // drops the nodes that no element uses.
    if (!c.puntiPlinti.empty())
        SuddividiLinea(sef, plot, c.pesoProprio, c.puntiPlinti, true);
    CompattaModelloSef(modello, c.sostituzioni, c.coppieAltezzaNulla, sef, plot, c.scaleIni, c.scaleFin, c.pesoProprio,
                       errori, &nodiEstremiMuro);
    sef.Nodi.resize(static_cast<std::size_t>(sef.NumNodi) + 1);
    sef.Aste.resize(static_cast<std::size_t>(sef.NumAste) + 1);
    plot.Aste.resize(static_cast<std::size_t>(sef.NumAste) + 1);
    plot.Switch1 = plot.Switch2 = true;
    // Members through the nodes of the wall and raft meshes share them; a
    // lattice beam among them cannot be built in its phases.
    const std::vector<int32_t> pezziPrima = PezziPerAstaModello(sef);
    SuddividiLinea(sef, plot, c.pesoProprio, c.puntiDivisione);
    ControllaAstePREMTagliate(modello, sef, pezziPrima, errori, vista3D);
    // A member or a plate that touches another's line without sharing its
    // node there is not connected to it: an error, never a silent solve.
    ControllaConformitaMesh(modello, sef, errori);
    // A foundation raft without soil springs hands its loads to the ground
    // only through restrained nodes (its mesh nodes are those of the model
    // from here on): without any, the user is told.
    {
        const std::vector<char> appoggiati = NodiAppoggiatiAlSuolo(sef);
        for (std::size_t g = 1; g < sef.Piastre.size(); ++g) {
            const corlin::TSefPiastra& p = sef.Piastre[g];
            if (p.CodiceElemento != 4 || p.Terreno > 0)
                continue;
            bool appoggiata = false;
            for (std::size_t e = 1; e < p.Elementi.size() && !appoggiata; ++e)
                for (int k = 0; k < p.Elementi[e].NumVertici(); ++k) {
                    const int32_t nodo = p.Elementi[e].Nodi[static_cast<std::size_t>(k)];
                    appoggiata = appoggiata || (nodo >= 1 && static_cast<std::size_t>(nodo) < appoggiati.size() &&
                                                appoggiati[static_cast<std::size_t>(nodo)] != 0);
                }
            if (appoggiata)
                continue;
            int piano = -1, num = 0;
            for (int s = 0; s <= nubrel::MaxPiani && piano < 0; ++s)
                for (int n = 1; n <= modello.SolaiPlatee.numElementi(s); ++n)
                    if (modello.SolaiPlatee.getIdGlobale(s, n) == p.NumeroGlobale) {
                        piano = s, num = n;
                        break;
                    }
            if (piano >= 0)
                AggiungiErrore(TE_FondazioneSenzaTerreno, errori, nullptr, static_cast<float>(num),
                               static_cast<float>(piano), 1);
        }
    }
    // Infills as equivalent diagonal struts, when the general data ask for
    // them; a non-linear static run adds its own and has them cut back here
    // once the centres of mass and stiffness are known.
    const TDimensioniSefInput primaDeiPuntoni = DimensioniSefInput(sef, &plot);
    if (d.Opzioni.BielleTamponamenti != 0) {
        TVetTampNL puntoni;
        GeneraPuntoniTamponamentiNL(modello, &nodiEstremiMuro, sef, true, puntoni, plot);
    }
    // Soil moduli from the geotechnical data when the general data ask for them.
    if (d.Opzioni.ModuliTerreno != 0)
        CalcolaMolleTerrenoFondazione(sef, modello, 2);

    if (fermo(8, kTestoBaricentri))
        return;
    ControlloStrutturaEBaricentri(c, piani, sforziAssiali);
    if (d.Opzioni.BielleTamponamenti != 0 && c.nonLineare) {
        RipristinaDimensioniAsteSezioni(primaDeiPuntoni.NumAste, primaDeiPuntoni.NumSezioni, sef);
        plot.Aste.resize(primaDeiPuntoni.PlotAste);
    }
    TestPareteETraviAccoppiamento(c, nodiEstremiMuro);
}

// ---------------------------------------------------------------------------
// Texts with the model's numbering.

TInfoAstaTesto TModelloTestiErroriMovra::AstaGlob(int globale) const
{
    int s, n;
    nubrel::TAstaMovra a;
    m_.GestioneAste.getAstaGlob(globale, s, n, a);
    TInfoAstaTesto r;
    r.tipo = static_cast<int>(a.TipoAsta);
    r.piano = s;
    r.filo1 = a.Filo1;
    r.filo2 = a.Filo2;
    r.nodo1Glob = m_.GestioneNodi.getIdGlobale(a.Piano1, a.Filo1);
    r.nodo2Glob = m_.GestioneNodi.getIdGlobale(a.Piano2, a.Filo2);
    return r;
}

TInfoAstaTesto TModelloTestiErroriMovra::Asta1(int piano, int numero) const
{
    return AstaGlob(m_.GestioneAste.getIdGlobale(piano, numero));
}

void TModelloTestiErroriMovra::FiliMuro(int numero, int piano, int& f1, int& f2) const
{
    const auto w = m_.Muri.getMuro(numero, piano);
    f1 = w.Filo1;
    f2 = w.Filo2;
}

void TModelloTestiErroriMovra::MuroGlob(int globale, int& f1, int& f2, int& piano) const
{
    int n;
    const auto w = m_.Muri.getMuroGlob(globale, piano, n);
    f1 = w.Filo1;
    f2 = w.Filo2;
}

void TModelloTestiErroriMovra::MagliaGlob(int globale, int& numero, int& piano) const
{
    m_.SolaiPlatee.getMagliaGlob(globale, piano, numero);
}

void TModelloTestiErroriMovra::FiliTrave(int numero, int piano, int& f1, int& f2) const
{
    const auto t = m_.Travi.getTrave(numero, piano);
    f1 = t.Filo1;
    f2 = t.Filo2;
}

void TModelloTestiErroriMovra::InteriCarico(int numero, int piano, int& i1, int& i2) const
{
    const auto c = m_.Carichi.getCarico(numero, piano);
    i1 = c.Filo1;
    i2 = c.Filo2;
}

std::vector<int> TModelloTestiErroriMovra::FiliTelaio(int telaio) const
{
    const auto f = m_.Telai.getFili(telaio);
    return {f.begin(), f.end()};
}

std::vector<int> TModelloTestiErroriMovra::FiliGruppo(int) const
{
    // The model keeps no wall groups yet: no grid lines to name.
    return {};
}

std::string TModelloTestiErroriMovra::NomeMaterialeLegno(int numero) const
{
    return m_.EditorMateriali.getNomeMateriale(vantor2::TTipoMateriale::Legno, numero);
}

std::string TModelloTestiErroriMovra::NomeTipologiaPiastra(int numero) const
{
    if (numero >= 1 && numero <= m_.TipiMuraturaArmata.numTipi())
        return m_.TipiMuraturaArmata.get_tipo(numero).Nome;
    return std::to_string(numero);
}

bool TModelloTestiErroriMovra::ArchivioBloccoCassero() const
{
    return m_.DatiGenModello.StrutturaDatiGenerali.Codici.ArchivioDurisol != 0;
}

std::string TestoErrorePreparaDatiCalcolo(const nubrel::TInputMovra& modello, const TPreparaDatiCalcoloErrore& errore)
{
    return TestoErrorePreparaDatiCalcolo(TModelloTestiErroriMovra(modello), errore);
}

} // namespace femprep
