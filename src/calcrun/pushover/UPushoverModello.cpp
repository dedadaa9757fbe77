#include "calcrun/pushover/UPushoverModello.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calcrun/pushover/UPushoverInput.h"
#include "calcrun/pushover/UPushoverPareti.h"
#include "calcrun/pushover/UPushoverSezioni.h"
#include "calcrun/pushover/UPushoverSezioniNL.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "checks/strengthening/UTraviRinforzateFRP_Modello.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

template <class V> double Componente(const V& vettore, int pos, char asse)
{
    if (pos <= 0 || pos >= int(vettore.size()))
        return 0;
    const auto& p = vettore[std::size_t(pos)];
    return asse == 'X' ? p.X : asse == 'Y' ? p.Y : p.Z;
}

// What nodes and masters share: position, storey, model node, restraints,
// springs, static seismic forces and mass.
template <class D, class S> void CopiaPunto(D& d, const S& s, int posX, int posY)
{
    d.X = s.X;
    d.Y = s.Y;
    d.Z = s.Z;
    d.Piano = s.Piano;
    d.NodoModello = s.NodoModello;
    d.Vincoli = s.Vincoli;
    d.Molle = s.Molle;
    d.FxSismica = Componente(s.Forze, posX, 'X');
    d.FySismica = Componente(s.Forze, posY, 'Y');
    d.Massa = s.Masse[0];
}

// A gravity condition: its position and its factor before ψ2 (kind 1) or
// with ψ2 (kind 2 in the factor's rule).
struct TCondizioneGravita {
    int Pos = 0, Tipo = 0, TipoUtente = 0;
};

std::vector<TCondizioneGravita> CondizioniGravita(const corlin::TSefInput& sef, const TFontePushover& fonte)
{
    std::vector<TCondizioneGravita> r;
    int utente = 0;
    for (std::size_t i = 1; i < sef.Azioni.size(); ++i) {
        const int t = sef.Azioni[i].Tipo;
        int tu = 0;
        if (t == 9) {
            ++utente;
            if (std::size_t(utente) < fonte.TipiAzioniUtente.size())
                tu = fonte.TipiAzioniUtente[std::size_t(utente)];
        }
        // Factor 1 or ψ2 = 1: the condition counts at all.
        if (FattoreCondizioneGravita(t, tu, 1.0) != 0)
            r.push_back({int(i), t, tu});
    }
    return r;
}

// The pull of a pretensioned member on its two end nodes: the sum over the
// pretension conditions of its pretension N0, each end pulled towards the
// other along the axis, the pair of end loads the linear solver holds the
// tie with. An axial end connection that is not rigid lets the tie give
// way: the axial freedoms of the flexible segment and its two end springs
// act in series, so the pair is N0 (1/k) / (1/k + 1/k1 + 1/k2), k = E A / Lf
// the segment's own stiffness (none with an end released). In the pushover
// the pair is all the tie gives: a member the fibre model leaves out (a
// truss tie) acts on the frame by its pull alone.
void QuotaPretensioneAsta(const corlin::TSefInput& sef, const corlin::TSefAsta& a, std::size_t nn,
                          std::vector<TNodoPushover>& nodi)
{
    if (a.NodoI < 1 || a.NodoJ < 1 || std::size_t(a.NodoI) >= nn || std::size_t(a.NodoJ) >= nn ||
        std::size_t(a.NodoJ) >= nodi.size() || std::size_t(a.NodoI) >= nodi.size())
        return;
    double n0 = 0;
    for (std::size_t c = 1; c < sef.Azioni.size(); ++c)
        n0 += corlin::PretensioneAsta(sef, a, int(c));
    if (n0 == 0)
        return;
    const auto& ni = sef.Nodi[std::size_t(a.NodoI)];
    const auto& nj = sef.Nodi[std::size_t(a.NodoJ)];
    const double dx = nj.X - ni.X, dy = nj.Y - ni.Y, dz = nj.Z - ni.Z;
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(L > 0))
        return;
    double cedevolezza = 0; // of the end springs, over that of the segment
    for (double v : {a.VincInt.Ini(0), a.VincInt.Fin(0)}) {
        if (v >= corlin::VincInternoMax || (a.VincIntFattori && v >= 1.0))
            continue;
        if (v <= 0)
            return;
        if (a.VincIntFattori) {
            cedevolezza += (1.0 - v) / v; // k_e = v / (1 - v) k
        } else {
            const double lf = L - a.ZonaRigidaIni - a.ZonaRigidaFin;
            const bool sezione = a.Sezione >= 1 && std::size_t(a.Sezione) < sef.Sezioni.size();
            const auto* sz = sezione ? &sef.Sezioni[std::size_t(a.Sezione)] : nullptr;
            const double ea = sz ? sz->E * sz->Geo[0] : 0;
            if (!(lf > 0) || !(ea > 0))
                continue;
            cedevolezza += ea / lf / v;
        }
    }
    const double f = n0 / (1.0 + cedevolezza) / L;
    auto& i = nodi[std::size_t(a.NodoI)];
    auto& j = nodi[std::size_t(a.NodoJ)];
    i.CaricoX += f * dx;
    i.CaricoY += f * dy;
    i.CaricoZ += f * dz;
    j.CaricoX -= f * dx;
    j.CaricoY -= f * dy;
    j.CaricoZ -= f * dz;
}

} // namespace

double FattoreCondizioneGravita(int tipo, int tipoUtente, double psi2)
{
    if (tipo == 1 || tipo == 14)
        return 1;
    if (tipo == 2)
        return psi2;
    if (tipo == 9) {
        if (tipoUtente == 1 || tipoUtente == 3 || tipoUtente == 8)
            return 1;
        if (tipoUtente == 2)
            return psi2;
    }
    return 0;
}

TSefCopppiaIndiciRigFes getCoppiaIndiciRigFes(const corlin::TSefInput& sef, int tipoAzione, int tipoVerifica)
{
    return {PosizioneAzione(sef, tipoAzione), tipoVerifica};
}

std::array<double, 4> GetParamRigFes(const corlin::TSefInput& sef, const corlin::TSefMatriceI& indici,
                                     const TSefCopppiaIndiciRigFes& coppia)
{
    if (coppia.Azione < 0 || std::size_t(coppia.Azione) >= indici.size() || coppia.TipoVerifica < 0)
        return {1, 1, 1, 1};
    const auto& riga = indici[std::size_t(coppia.Azione)];
    if (std::size_t(coppia.TipoVerifica) >= riga.size())
        return {1, 1, 1, 1};
    const int k = riga[std::size_t(coppia.TipoVerifica)];
    if (k < 1 || std::size_t(k) >= sef.ParamRigFes.size())
        return {1, 1, 1, 1};
    return sef.ParamRigFes[std::size_t(k)].F;
}

bool BoxSezioneCA(const vantor2::TSezione& t, TSezioneCAPushover& sez, double& xc, double& yc)
{
    const TFormaSezioneNL f = FormaDaTipologia(t);
    if (FormaTipologia(f.Forma) == TFormaTipologia::Nessuna)
        return false;
    // Every part of the outline must have a size: a flange wider than the
    // web, a web taller than the flanges.
    for (const double d : {f.B1, f.H1, f.H2, f.B2, f.B3})
        if (!(d >= 0) || !std::isfinite(d))
            return false;
    if (!(f.B1 > 0) || (FormaTipologia(f.Forma) != TFormaTipologia::Circolare && !(f.H1 > 0)) ||
        ((FormaTipologia(f.Forma) == TFormaTipologia::aT || FormaTipologia(f.Forma) == TFormaTipologia::Fondazione) &&
         !(f.H2 > 0)) ||
        (FormaTipologia(f.Forma) == TFormaTipologia::DoppioT && !(f.H2 > 0)))
        return false;
    const auto anelli = vantor2::VerticiSezione(t);
    if (anelli.empty() || anelli[0].size() < 3)
        return false;
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const auto& p : anelli[0]) {
        xmin = std::min<double>(xmin, p.X), xmax = std::max<double>(xmax, p.X);
        ymin = std::min<double>(ymin, p.Y), ymax = std::max<double>(ymax, p.Y);
    }
    xc = (xmin + xmax) / 2;
    yc = (ymin + ymax) / 2;
    sez.B = xmax - xmin;
    sez.H = ymax - ymin;
    if (FormaTipologia(f.Forma) != TFormaTipologia::Rettangolare)
        sez.Forma = f;
    return sez.B > 0 && sez.H > 0;
}

TModelloPushover ModelloPushoverDaSefInput(const corlin::TSefInput& sef, const TFontePushover& fonte)
{
    TModelloPushover m;
    m.Calcestruzzi = fonte.Calcestruzzi;
    m.Acciai = fonte.Acciai;
    m.PuntoniTamponamenti = fonte.PuntoniTamponamenti;
    m.ZoneRigideNodi = fonte.ZoneRigideNodi;
    m.Esistente = fonte.Esistente;
    const int posX = PosizioneAzione(sef, 4), posY = PosizioneAzione(sef, 5);
    const auto gravita = CondizioniGravita(sef, fonte);
    const auto coppiaRigFes = getCoppiaIndiciRigFes(sef, 4, 0);
    const std::size_t nn = std::min<std::size_t>(sef.Nodi.size(), std::size_t(std::max(sef.NumNodi, 0)) + 1);
    const std::size_t nm = std::min<std::size_t>(sef.Master.size(), std::size_t(std::max(sef.NumMaster, 0)) + 1);
    const std::size_t na = std::min<std::size_t>(sef.Aste.size(), std::size_t(std::max(sef.NumAste, 0)) + 1);
    int pianoMax = 0;
    for (std::size_t k = 1; k < nm; ++k) {
        const auto& s = sef.Master[k];
        TMasterPushover ms;
        CopiaPunto(ms, s, posX, posY);
        ms.Tipo = s.Tipo;
        ms.Padre = s.Dipende;
        pianoMax = std::max(pianoMax, s.Piano);
        m.Master.push_back(ms);
    }
    // The quasi-permanent factor of a node: that of the first member at it.
    std::vector<double> psiNodo(nn, 0);
    for (std::size_t i = 1; i < na; ++i)
        for (int n : {sef.Aste[i].NodoI, sef.Aste[i].NodoJ})
            if (n > 0 && std::size_t(n) < nn && psiNodo[std::size_t(n)] == 0 && fonte.Psi2)
                psiNodo[std::size_t(n)] = fonte.Psi2(int(i));
    for (std::size_t k = 1; k < nn; ++k) {
        const auto& s = sef.Nodi[k];
        TNodoPushover n;
        CopiaPunto(n, s, posX, posY);
        n.Master = s.Master >= 0 && std::size_t(s.Master) < nm ? s.Master : 0;
        // A node takes ψ2 of its storey; a node left without one, ψ2 of
        // the first member at it.
        const double psi = fonte.Psi2Piano && s.Piano >= 0 ? fonte.Psi2Piano(s.Piano) : psiNodo[k];
        // Every node keeps its loads: the preparation puts the loads of the
        // walls' edges on nodes that stand for no model node.
        for (const auto& g : gravita) {
            const double f = FattoreCondizioneGravita(g.Tipo, g.TipoUtente, psi);
            if (f == 0)
                continue;
            n.CaricoX += f * Componente(s.Forze, g.Pos, 'X');
            n.CaricoY += f * Componente(s.Forze, g.Pos, 'Y');
            n.CaricoZ += f * Componente(s.Forze, g.Pos, 'Z');
            n.MomentiGravita[0] += f * Componente(s.Momenti, g.Pos, 'X');
            n.MomentiGravita[1] += f * Componente(s.Momenti, g.Pos, 'Y');
            n.MomentiGravita[2] += f * Componente(s.Momenti, g.Pos, 'Z');
        }
        pianoMax = std::max(pianoMax, s.Piano);
        m.Nodi.push_back(n);
    }
    for (std::size_t i = 1; i < na; ++i) {
        const auto& s = sef.Aste[i];
        TAstaPushover a;
        a.NodoI = s.NodoI;
        a.NodoJ = s.NodoJ;
        a.Pilastro = s.Pilastro;
        a.AstaModello = s.AstaModello;
        a.Angolo = s.Angolo;
        a.ZonaRigidaI = s.ZonaRigidaIni;
        a.ZonaRigidaJ = s.ZonaRigidaFin;
        const bool nodiValidi = s.NodoI > 0 && s.NodoJ > 0 && std::size_t(s.NodoI) < nn && std::size_t(s.NodoJ) < nn;
        a.Tipo = (s.Tipo == 3 || s.Tipo == 4 || !nodiValidi) ? 3 : 1;
        if (s.Sezione >= 1 && std::size_t(s.Sezione) < sef.Sezioni.size()) {
            const auto& sz = sef.Sezioni[std::size_t(s.Sezione)];
            // As the linear solver pairs them: Iy bends in the local x-z
            // plane (J1, else the section's 3rd real), Iz in x-y (J2, else 2nd).
            a.Elastica = {sz.E,      sz.G, sz.Geo[0], s.J1 > 0 ? s.J1 : sz.Geo[3], s.J2 > 0 ? s.J2 : sz.Geo[2],
                          sz.Geo[4], std::max(0.0, sz.Geo[1])};
        }
        const double resistenza = i < fonte.ResistenzePuntoni.size() ? fonte.ResistenzePuntoni[i] : 0;
        if (a.Tipo == 3) {
        } else if (resistenza > 0) {
            a.Ruolo = TRuoloAstaPushover::Puntone;
            a.ResistenzaPuntone = resistenza;
        } else if (s.AstaModello < 0) {
            a.Ruolo = TRuoloAstaPushover::Muro;
            if (!(fonte.Muro && fonte.Muro(int(i), s, a.Muro)))
                a.Tipo = 3;
        } else if (s.AstaModello == 0 && !s.Truss) {
            a.Ruolo = TRuoloAstaPushover::Collegamento;
        } else if (s.Truss || !(fonte.Sezione && fonte.Sezione(int(i), s, a.Sezione))) {
            a.Tipo = 3;
        }
        if (a.Ruolo != TRuoloAstaPushover::Telaio && !(a.Elastica.E > 0 && a.Elastica.A > 0))
            a.Tipo = 3;
        a.VincInt = s.VincInt.V;
        a.VincIntFattori = s.VincIntFattori;
        a.ParamRigFes = GetParamRigFes(sef, s.RigFes, coppiaRigFes);
        // A wall member takes ψ2 of its wall's storey.
        const double psi = a.Ruolo == TRuoloAstaPushover::Muro && fonte.Psi2Piano ? fonte.Psi2Piano(a.Muro.Piano)
                           : fonte.Psi2                                          ? fonte.Psi2(int(i))
                                                                                 : 0;
        for (const auto& g : gravita)
            if (g.Pos < int(s.CarichiGlobali.size())) {
                const auto& c = s.CarichiGlobali[std::size_t(g.Pos)];
                a.CaricoZ += FattoreCondizioneGravita(g.Tipo, g.TipoUtente, psi) * (c.Zi + c.Zf) / 2;
            }
        m.Aste.push_back(a);
    }
    // The pretension of the ties (user conditions of the "tie pretension"
    // kind) belongs to the seismic combination with factor 1, as the
    // linear combinations take it: the push starts from it.
    for (std::size_t i = 1; i < na; ++i)
        QuotaPretensioneAsta(sef, sef.Aste[i], nn, m.Nodi);
    // Each member's own mass goes half to each end, as the solver lumps it.
    for (std::size_t i = 1; i < na; ++i) {
        const auto& a = sef.Aste[i];
        if (!(a.MassaLin > 0) || a.NodoI < 1 || a.NodoJ < 1 || std::size_t(a.NodoI) >= nn ||
            std::size_t(a.NodoJ) >= nn)
            continue;
        const auto& ni = sef.Nodi[std::size_t(a.NodoI)];
        const auto& nj = sef.Nodi[std::size_t(a.NodoJ)];
        const double L = std::sqrt((nj.X - ni.X) * (nj.X - ni.X) + (nj.Y - ni.Y) * (nj.Y - ni.Y) +
                                   (nj.Z - ni.Z) * (nj.Z - ni.Z));
        m.Nodi[std::size_t(a.NodoI)].Massa += a.MassaLin * L / 2;
        m.Nodi[std::size_t(a.NodoJ)].Massa += a.MassaLin * L / 2;
    }
    m.NumPiani = pianoMax;
    m.MassePiano.assign(std::size_t(pianoMax) + 1, 0);
    for (std::size_t k = 1; k < m.Nodi.size(); ++k)
        if (m.Nodi[k].Piano >= 0) // a mass sits on the node or on its master, never on both
            m.MassePiano[std::size_t(m.Nodi[k].Piano)] += m.Nodi[k].Massa;
    for (std::size_t k = 1; k < m.Master.size(); ++k)
        if (m.Master[k].Piano >= 0)
            m.MassePiano[std::size_t(m.Master[k].Piano)] += m.Master[k].Massa;
    return m;
}

TFontePushover FontePushoverDaModello(const nubrel::TInputMovra& modello, const corlin::TSefInput& nl,
                                      const corlin::TSefVetPiastre* piastre,
                                      const femprep::TVetTampNL* tamp)
{
    TFontePushover f;
    const auto& opz = modello.DatiGenModello.StrutturaDatiGenerali.Opzioni;
    f.ZoneRigideNodi = opz.NodiConcioRigido != 0;
    f.PuntoniTamponamenti = opz.BielleTamponamenti != 0;
    // Every assessment kind (vulnerability, upgrading or improvement, the
    // critical multiplier) assesses existing members, as the checks and
    // the report take them: their capacities from the chord rotations.
    f.Esistente = checkdata::ValutazionePGAModello(modello);
    f.ResistenzePuntoni.assign(nl.Aste.size(), 0);
    if (tamp)
        for (const auto& t : *tamp)
            for (const auto& [asta, res] : {std::pair{t.Asta1Sef, t.Res1.Res}, std::pair{t.Asta2Sef, t.Res2.Res}})
                if (asta >= 1 && std::size_t(asta) < nl.Aste.size())
                    f.ResistenzePuntoni[std::size_t(asta)] = std::abs(res);
    // Every entry becomes an engine material, so an empty slot of the editor
    // takes valid placeholder values; no member may use it (see Sezione).
    std::vector<bool> clsValido{false}, accValido{false};
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        const auto c = checks::ClsValutazione(modello, n);
        TCalcestruzzoPushover cp;
        const bool cv = c.fcd > 0 && c.fck > 0 && c.Ec > 0;
        cp.fcd = cv ? c.fcd : 141;
        cp.fck = cv ? c.fck : 250;
        cp.E = cv ? c.Ec : 314000;
        if (cv && c.epsC2 > 0)
            cp.Ec2 = c.epsC2;
        if (cv && c.epsCu > 0)
            cp.Ecu2 = c.epsCu;
        // Under assessment the shear and the joints of an existing
        // concrete take the code's γc as well, as the checks do.
        if (cv && checks::MaterialeFragileEsistente(modello, vantor2::TTipoMateriale::Cls, n)) {
            cp.fcdFragile = checks::FcdMeccanismoFragile(c);
            // The tests' mean for the FRP debonding, whatever FC (1 too).
            if (const auto frp = checks::CalcestruzzoFrpDalleProve(modello, n))
                cp.fcmFrp = frp->fcm, cp.fctmFrp = frp->fctm, cp.FCFrp = frp->FC;
        }
        f.Calcestruzzi.push_back(cp);
        clsValido.push_back(cv);
        const auto a = checks::AcciaioValutazione(modello, n);
        TAcciaioPushover ap;
        const bool av = a.fyk > 0 && a.Es > 0;
        ap.fyk = av ? a.fyk : 4500;
        ap.ft = av && a.ftk >= a.fyk ? a.ftk : ap.fyk;
        ap.fy = av && a.GammaS > 0 ? a.fyk / a.GammaS : ap.fyk / 1.15;
        if (av)
            ap.Es = a.Es;
        if (av && a.epsUk > 0)
            ap.Eu = a.epsUk;
        if (av && checks::MaterialeFragileEsistente(modello, vantor2::TTipoMateriale::AcciaioArmature, n))
            ap.fykFragile = checks::ResistenzaMeccanismoFragile(a.fyk, a.GammaS, checks::GammaSFragile);
        f.Acciai.push_back(ap);
        accValido.push_back(av);
    }
    // Walls take the first steel of the editor.
    int acciaioMuri = 1;
    for (int n = 1; n < int(accValido.size()); ++n)
        if (accValido[std::size_t(n)]) {
            acciaioMuri = n;
            break;
        }
    if (piastre) {
        const auto* m = &modello;
        const auto pl = *piastre;
        const bool esistente = f.Esistente;
        f.Muro = [m, pl, acciaioMuri, esistente](int, const corlin::TSefAsta& s, TMuroPushover& muro) {
            const int g = -s.AstaModello;
            if (g < 1 || std::size_t(g) >= pl.size() || pl[std::size_t(g)].NumeroGlobale < 1)
                return false;
            int piano = 0, num = 0;
            const nubrel::TMur w = m->Muri.getMuroGlob(pl[std::size_t(g)].NumeroGlobale, piano, num);
            if (w.TipoMateriale != 0 || !(w.Spessore > 0))
                return false;
            muro = {};
            muro.Spessore = w.Spessore;
            muro.Lunghezza = std::hypot(double(w.X2) - w.X1, double(w.Y2) - w.Y1);
            muro.x0 = 0;
            muro.x1 = muro.Lunghezza;
            muro.Calcestruzzo = std::clamp<int>(w.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
            muro.Piano = piano;
            muro.Numero = num;
            muro.Filo1 = w.Filo1;
            muro.Filo2 = w.Filo2;
            muro.Acciaio = acciaioMuri;
            // The walls' cover, as the wall checks take it.
            const double cop = m->DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[5];
            muro.Copriferro = cop > 0 ? cop : 3.0;
            const bool cls = m->EditorMateriali.Cls(muro.Calcestruzzo).fcd > 0;
            // Under an assessment an existing wall stands on the bars found
            // on site, laid as its check lays them, in their own steel (the
            // steel's strength as the checks read it: AcciaioValutazione).
            if (esistente) {
                nubrel::TFerriMuro fr;
                if (m->Muri.getFerri(num, piano, fr)) {
                    const auto b = checks::BarreRilevatePareteCA(fr, muro.Lunghezza, muro.Spessore, muro.Copriferro);
                    if (b.Codice != 0 || b.Barre.empty()) {
                        // The check refuses such a wall: so does the run.
                        muro.CodiceFerriRilevati = b.Codice != 0 ? b.Codice : checks::CodPareteCAFerriRilevati;
                        return cls;
                    }
                    muro.Barre.reserve(b.Barre.size());
                    for (const auto& x : b.Barre)
                        muro.Barre.push_back({x.x, x.y, double(x.Fi)});
                    muro.Armato = true;
                    muro.FerriRilevati = true;
                    if (b.FiOrizzontali > 0 && b.PassoOrizzontali > 0) {
                        muro.DiamStaffe = b.FiOrizzontali;
                        muro.PassoStaffe = b.PassoOrizzontali;
                    }
                    if (const int a = checks::AcciaioFerriMuroCA(*m, piano, num); a >= 1)
                        muro.Acciaio = std::min(a, vantor2::NumMaterialiPerTipo);
                    return cls;
                }
                muro.SenzaFerriRilevati = true;
            }
            // The model keeps no positions for a wall's bars: the wall
            // stands in the fibre model with the code's least bars.
            ArmaturaMinimaMuro(muro);
            return cls;
        };
    }
    const auto* m = &modello;
    const int numAste = modello.GestioneAste.getNumElemsGlob();
    std::vector<double> zNodi;
    for (const auto& n : nl.Nodi)
        zNodi.push_back(n.Z);
    f.Sezione = [m, numAste, clsValido, accValido, zNodi](int, const corlin::TSefAsta& s, TSezioneCAPushover& sez) {
        if (s.AstaModello < 1 || s.AstaModello > numAste)
            return false;
        int piano = 0, num = 0;
        nubrel::TAstaMovra a;
        m->GestioneAste.getAstaGlob(s.AstaModello, piano, num, a);
        const auto& tip = m->EditorTipologie;
        if (a.Sezione < 1 || a.Sezione > tip.numTipologie())
            return false;
        const auto& t = tip.Tipologia(a.Sezione);
        nubrel::TFerriAsta ferri;
        if (t.TipoMateriale != 0 || !m->GestioneAste.getFerri(piano, num, 1, ferri))
            return false;
        // The fibre outline is centred on its bounding box; the model gives
        // outline and bars in one frame from the box's lower-left corner.
        double xc = 0, yc = 0;
        sez = {};
        if (!BoxSezioneCA(t, sez, xc, yc))
            return false;
        sez.Copriferro = ferri.Copriferro;
        sez.Calcestruzzo = std::clamp<int>(t.NumMateriale, 1, vantor2::NumMaterialiPerTipo);
        const int acc = ferri.NumMateriale > 0 ? ferri.NumMateriale : t.NumMateriale2;
        sez.Acciaio = std::clamp(acc, 1, vantor2::NumMaterialiPerTipo);
        sez.DiamStaffe = ferri.DiametroStaffe;
        sez.PassoStaffeI = sez.PassoStaffeJ = ferri.PassoStaffe;
        if (ferri.NumBracciY > 0)
            sez.BracciY = ferri.NumBracciY;
        if (ferri.NumBracciZ > 0)
            sez.BracciZ = ferri.NumBracciZ;
        BarreEstremiDaFerri(ferri, xc, yc, sez);
        // FRP wraps and strips, straps and steel jackets of existing members; a
        // column's initial end is its foot when its first node is the lower.
        auto z = [&](int n) { return n >= 0 && std::size_t(n) < zNodi.size() ? zNodi[std::size_t(n)] : 0.0; };
        sez.Rinforzata = RinforzoAstaDaModello(*m, s.AstaModello, s.Pilastro, z(s.NodoI) <= z(s.NodoJ), sez.Rinforzo);
        // A concrete jacket of a rectangle: the first strengthening type of
        // the section that adds concrete; a material number outside the
        // tables gives way to the member's own.
        if (FormaTipologia(FormaSezione(sez).Forma) == TFormaTipologia::Rettangolare) {
            const auto& cons = m->EditorConsolidamenti;
            for (int k = 1; k <= std::min<int>(t.NumConsolidamenti, 10); ++k) {
                const int r = t.Consolidamenti[k] - 1; // the section keeps type numbers from 1
                // The added ties at the model's cover of the member's kind,
                // as the member checks and the section detail lay them.
                if (r < 0 || r >= cons.Conta() ||
                    !CamiciaDaConsolidamento(cons.Tipo(r), sez.B, sez.H,
                                             checks::CopriferroConsolidamento(*m, t, !s.Pilastro),
                                             m->DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3],
                                             sez.Camicia))
                    continue;
                auto& cj = sez.Camicia;
                if (cj.Calcestruzzo < 1 || cj.Calcestruzzo >= int(clsValido.size()) ||
                    !clsValido[std::size_t(cj.Calcestruzzo)])
                    cj.Calcestruzzo = sez.Calcestruzzo;
                if (cj.Acciaio < 1 || cj.Acciaio >= int(accValido.size()) || !accValido[std::size_t(cj.Acciaio)])
                    cj.Acciaio = sez.Acciaio;
                break;
            }
        }
        return !sez.Barre.empty() && clsValido[std::size_t(sez.Calcestruzzo)] && accValido[std::size_t(sez.Acciaio)];
    };
    // Only the model's members know their storey's use; the elements the
    // preparation adds (links, wall members) carry no live load of their own.
    std::vector<int> astaModello;
    for (const auto& a : nl.Aste)
        astaModello.push_back(a.AstaModello);
    f.Psi2Piano = [m](int piano) {
        const auto& dg = m->DatiGenModello;
        if (piano < 0 || std::size_t(piano) >= dg.StrutturaDatiGenerali.DestinazioniUso.size())
            return 0.0;
        return double(dg.getValDestUso(piano).Psi2);
    };
    {
        const auto& az = modello.DatiGenModello.StrutturaDatiGenerali.Azioni;
        f.TipiAzioniUtente.assign(std::size_t(nubrel::MaxAzioniUtente) + 1, 0);
        for (int k = 1; k <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++k)
            f.TipiAzioniUtente[std::size_t(k)] = az.Tipi[k];
    }
    f.Psi2 = [m, numAste, astaModello](int i) {
        if (i < 1 || i >= int(astaModello.size()))
            return 0.0;
        const int glob = astaModello[std::size_t(i)];
        if (glob < 1 || glob > numAste)
            return 0.0;
        int piano = 0, num = 0;
        nubrel::TAstaMovra a;
        m->GestioneAste.getAstaGlob(glob, piano, num, a);
        return double(m->DatiGenModello.getValDestUso(piano).Psi2);
    };
    return f;
}

void CombinaRisultati_dynMod2statMod(const TDatiModaliPushover& d, TModelloPushover& m)
{
    for (std::size_t k = 1; k < m.Nodi.size(); ++k) {
        m.Nodi[k].FxModale = k < d.FxNodi.size() ? d.FxNodi[k] : 0;
        m.Nodi[k].FyModale = k < d.FyNodi.size() ? d.FyNodi[k] : 0;
    }
    for (std::size_t k = 1; k < m.Master.size(); ++k) {
        m.Master[k].FxModale = k < d.FxMaster.size() ? d.FxMaster[k] : 0;
        m.Master[k].FyModale = k < d.FyMaster.size() ? d.FyMaster[k] : 0;
    }
    CombinazioneModaleSuModello(d, m);
}

int NodoControlloScelto(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int piano, int& nodo)
{
    const auto& nodi = modello.GestioneNodi;
    if (piano < 0 || piano > nodi.numPiani() || nodo < 1 || nodo > nodi.numElementi(piano))
        return 0;
    auto indice = [&](int n) {
        nubrel::TTipoIndiceSef tipo{};
        const int k = nodi.getIndiceSEF(piano, n, tipo);
        if (k < 1)
            return 0;
        if (tipo == nubrel::TTipoIndiceSef::Master) {
            if (k > sef.NumMaster)
                return 0;
            const std::vector<int> slave = corlin::GetNodiSlaveDaMaster(sef, k);
            return slave.empty() ? 0 : slave.front();
        }
        return k <= sef.NumNodi && std::size_t(k) < sef.Nodi.size() ? k : 0;
    };
    if (const int k = indice(nodo))
        return k;
    const auto scelto = nodi.getNodo(piano, nodo);
    double dMin = 3.4028234663852886e38;
    int vicino = 0, k = 0;
    for (int n = 1; n <= nodi.numElementi(piano); ++n) {
        const int kn = indice(n);
        if (kn < 1)
            continue;
        const auto q = nodi.getNodo(piano, n);
        const double d = std::sqrt(std::pow(double(q.X) - scelto.X, 2) + std::pow(double(q.Y) - scelto.Y, 2) +
                                   std::pow(double(q.Z) - scelto.Z, 2));
        if (d < dMin) {
            dMin = d;
            vicino = n;
            k = kn;
        }
    }
    if (vicino > 0)
        nodo = vicino;
    return k;
}

std::function<std::vector<int>(TModelloPushover&, corlin::TDirAnalisiNL)>
PassoPreparaInputPushover(const corlin::TSefInput& nl, TFontePushover fonte, double eccentricitaPercento)
{
    auto sef = std::make_shared<const corlin::TSefInput>(nl);
    // The modes do not change with the direction: one modal run for all
    // the analyses with a modal pattern.
    auto modale = std::make_shared<std::optional<TDatiModaliPushover>>();
    return [sef, modale, fonte = std::move(fonte), eccentricitaPercento](TModelloPushover& m,
                                                                          corlin::TDirAnalisiNL dir) {
        corlin::TSefInput copia = *sef;
        const auto& info = corlin::FeCalcolo_Nl_DirAnalisiNL_Info[dir];
        TOpzioniInputPushover o;
        o.Eccentricita = info.SegnoEccentricita * eccentricitaPercento;
        auto nonPiani = PreparaInputPushover(o, copia);
        if (!nonPiani.empty())
            return nonPiani;
        TModelloPushover nuovo = ModelloPushoverDaSefInput(copia, fonte);
        nuovo.Spettri = m.Spettri;
        nuovo.TempoRitornoDaPGA = m.TempoRitornoDaPGA;
        if (info.TipoProfiloCarico == 2 || info.TipoProfiloCarico == 3) {
            if (!modale->has_value()) {
                TDatiModaliPushover d;
                std::string errore;
                const auto file = std::filesystem::temp_directory_path() /
                                  ("movra_modi_pushover_" + std::to_string(reinterpret_cast<std::uintptr_t>(sef.get())));
                if (!PreparazioneDatiModaliPushover(*sef, file.string(), d, errore))
                    d = {};
                *modale = d;
            }
            // Without modes the pattern stays empty and the driver reports
            // the modal pattern as not available.
            CombinaRisultati_dynMod2statMod(**modale, nuovo);
        }
        m = std::move(nuovo);
        return nonPiani;
    };
}

} // namespace calcrun
