#include "modules/dorarca/UPilastriDorarCA.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <functional>
#include <utility>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UBloccoStaffe.h"
#include "checkdata/records/UMaterialiVerifica.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/results/URisultatiElementi.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/quarnet/Tervo_class.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor/Errori.h"

namespace dorarca {

std::vector<std::string> TabellaVerifichePilastri(const std::vector<TVerificaPilastroDorarCA>& righe)
{
    std::vector<std::string> t{"IMP;NED_MAX;NED1_X;MRD1_X;NED2_X;MRD2_X;VRD_X;VRDT_X;NED1_Y;MRD1_Y;NED2_Y;MRD2_Y;VRD_Y;"
                               "VRDT_Y"};
    for (const auto& v : righe) {
        // The axial force of greatest magnitude, as a compression.
        double n = 0;
        for (const double x : {v.N1X, v.N2X, v.N1Y, v.N2Y})
            if (std::abs(x) > std::abs(n))
                n = x;
        std::string r = FmtInt(v.Imp);
        const auto c = [&r](double x) { r += ";" + Fmt2(x); };
        c(std::max(0.0, -DaNAkN(n)));
        c(-DaNAkN(v.N1X));
        c(DaNcmAkNm(std::abs(v.M1X)));
        c(-DaNAkN(v.N2X));
        c(DaNcmAkNm(std::abs(v.M2X)));
        c(DaNAkN(std::abs(v.VX)));
        c(DaNAkN(std::abs(v.VX)));
        c(-DaNAkN(v.N1Y));
        c(DaNcmAkNm(std::abs(v.M1Y)));
        c(-DaNAkN(v.N2Y));
        c(DaNcmAkNm(std::abs(v.M2Y)));
        c(DaNAkN(std::abs(v.VY)));
        c(DaNAkN(std::abs(v.VY)));
        t.push_back(r);
    }
    return t;
}

bool PrimoMomentoNelPiano(const corlin::TSefInput& sef, int elemento, double angolo)
{
    // Mxz deflects the element along its local z, Mxy along its local y.
    const auto r = corlin::GetMatRotAsta(sef, elemento);
    const double t = angolo * std::numbers::pi / 180.0;
    const double dx = std::cos(t), dy = std::sin(t);
    const double z = std::abs(r[2][0] * dx + r[2][1] * dy), y = std::abs(r[1][0] * dx + r[1][1] * dy);
    return z >= y;
}

namespace {

// The last stirrup zone's shear resistances (daN) in the element's x-z
// and x-y planes. The column check takes its first shear from the
// element's Txz, with the bending Mxz (the section's Mx), and keeps its
// resistance in the record's "XY" field; the second (Txy) in the "XZ" one.
std::pair<double, double> TagliResistenti(const checkdata::TColonna& c)
{
    const auto st = checkdata::TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
    const int b = std::clamp<int>(st.NumBlocchi, 1, 3);
    const uint8_t* z = st.Sect[static_cast<std::size_t>(b - 1)].data();
    return {checkdata::TBloccoStaffe::Leggi(z, checkdata::TBloccoStaffe::Taglio.VRdXY) / 10.0,
            checkdata::TBloccoStaffe::Leggi(z, checkdata::TBloccoStaffe::Taglio.VRdXZ) / 10.0};
}

} // namespace

bool InterventoSuEsistente(const nubrel::TInputMovra& m)
{
    const auto intervento = m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    return intervento == nubrel::TTipoCalcoloIndicatore::Vulnerabilita ||
           intervento == nubrel::TTipoCalcoloIndicatore::Adeguamento;
}

void VerificaPilastroEsistente(const checkdata::TColonna& c, bool pX, TVerificaPilastroDorarCA& v)
{
    using P = checkdata::TColonnaPreFleSLU;
    const auto pf = c.Mat_CA.PreFle(0);
    const bool retta = c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::FlessCompRetta);
    // The head section's entries keep the solver's sign of N.
    const double nx = pf.Get<float>(P::ValResSezTrave + 2 * 140);
    const double ny = retta ? pf.Get<float>(P::ValResSezTraveY + 2 * 140) : nx;
    double maxX = 0, maxY = 0, minX = 0, minY = 0, tx = 0, ty = 0;
    c.LeggeMomentiResistenti(false, false, false, maxX, maxY, minX, minY, tx, ty);
    v.N1X = v.N2X = pX ? nx : ny;
    v.N1Y = v.N2Y = pX ? ny : nx;
    v.M1X = pX ? maxX : maxY, v.M2X = pX ? minX : minY;
    v.M1Y = pX ? maxY : maxX, v.M2Y = pX ? minY : minX;
    const auto [vXZ, vXY] = TagliResistenti(c);
    v.VX = pX ? vXZ : vXY;
    v.VY = pX ? vXY : vXZ;
}

namespace {

// Single combinations of the life-safety kind, summed from the load
// conditions with the coefficients the combination table gives the
// reinforced-concrete structure.
class TCombinazioniPilastri {
public:
    TCombinazioniPilastri(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo)
        : calc_(calcolo), sef_(*calcolo.GetPSefInput())
    {
        corlin::TVetDatiInviluppo definizioni;
        modello.DatiGenModello.getDatiInviluppi(definizioni);
        inv_.inizializza(definizioni, &calcolo);
        numComb_ = inv_.getDatiInviluppi(corlin::TV_SLV);
        for (int c = 1; c <= sef_.NumAzioni(); ++c) {
            const uint8_t t = sef_.Azioni[static_cast<std::size_t>(c)].Tipo;
            if (t == 4 && sismaX_ == 0)
                sismaX_ = c;
            if (t == 5 && sismaY_ == 0)
                sismaY_ = c;
        }
    }
    int Numero() const { return numComb_; }
    // The force record at station `stazione` of `elemento` in combination
    // `comb`, split into its seismic terms (the conditions of the seismic
    // and accidental-torsion kinds) and the rest, and the coefficients of
    // the seismic X and Y conditions in it.
    void Forze(int elemento, std::size_t stazione, int comb, corlin::TSollAsta& resto, corlin::TSollAsta& sisma,
               double& cX, double& cY)
    {
        inv_.getDatiInviluppoCombSingola(corlin::TV_SLV, comb, def_);
        resto = {}, sisma = {};
        cX = cY = 0;
        for (std::size_t k = 1; k < def_.PosAzioni.size() && k < static_cast<std::size_t>(corlin::MaxAzioniSef); ++k) {
            const int cond = def_.PosAzioni[k];
            if (cond < 1 || cond > sef_.NumAzioni())
                continue;
            const double c = def_.C(corlin::IE_StrutturaCA, static_cast<int>(k), 0);
            if (cond == sismaX_)
                cX += c;
            if (cond == sismaY_)
                cY += c;
            if (c == 0)
                continue;
            const uint8_t t = sef_.Azioni[static_cast<std::size_t>(cond)].Tipo;
            auto& r = t >= 4 && t <= 8 ? sisma : resto;
            const auto v = calc_.GetDiagAsta(elemento, cond, corlin::TV_SLV, 0, nullptr, 1.0)[stazione];
            for (std::size_t i = 3; i < 9; ++i)
                r[i] += c * v[i];
        }
    }
    // Whether the seismic conditions' results are the response's
    // magnitudes, without a way: each combination then stands for both.
    bool Spettrale() const { return sef_.TipoAnalisiH == 2; }
    const corlin::TSefInput& Sef() const { return sef_; }

private:
    corlin::TDatiCalcoloSEF& calc_;
    const corlin::TSefInput& sef_;
    corlin::TPreparaDatiInviluppo inv_;
    corlin::TDatiInviluppo def_;
    int numComb_ = 0, sismaX_ = 0, sismaY_ = 0;
};

// The resisting moment of the checked section at the solver's axial force
// `N` (tension positive) about the axis the acting moment `m` (Mxz when
// `primo`, else Mxy) loads; 0 beyond the section's axial resistance.
double MomentoResistente(const checks::TSezioneVerificataCA& s, bool primo, double N, double m)
{
    // The section's axes: Mx = −Mxz, My = Mxy, compression positive.
    const double NEd = -N;
    if (s.Circolare)
        return checks::MomentoResistenteCircolareCA(s.Sezione, s.Materiali, NEd);
    const double verso = m < 0 ? -1.0 : 1.0;
    quarnet::TRisultatoDeviata r;
    quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(NEd, primo ? -verso * 100.0 : 0.0, primo ? 0.0 : verso * 100.0,
                                            s.Materiali, s.Sezione, r);
    const bool nelDominio = r.Esito == quarnet::EsitoSezioneOk && std::abs(r.NRd - NEd) <= 1e-6 * std::abs(NEd) + 1;
    return nelDominio ? std::abs(primo ? r.MRx : r.MRy) : 0.0;
}

} // namespace

double AngoloTelaio(const nubrel::TInputMovra& modello, const std::vector<int32_t>& fili)
{
    if (fili.size() < 2)
        return 0;
    const auto& ff = modello.FiliFissi;
    const int a = fili.front(), b = fili.back();
    if (a < 1 || b < 1 || a > ff.numFili() || b > ff.numFili())
        return 0;
    const auto p = ff.getFilo(a), q = ff.getFilo(b);
    return std::atan2(static_cast<double>(q.Y) - p.Y, static_cast<double>(q.X) - p.X) * 180.0 / std::numbers::pi;
}

std::vector<int> ScegliPianiPilastri(const std::vector<int>& piani)
{
    const int n = static_cast<int>(piani.size());
    if (n <= 5)
        return piani;
    std::vector<bool> tieni(piani.size(), true);
    int contatore = 0;
    for (int i = 3; i <= n - 1 - 2; ++i) {
        if (++contatore == 4) {
            contatore = 0;
            ++i; // this one and the next are kept
        } else {
            tieni[static_cast<std::size_t>(i)] = false;
        }
    }
    std::vector<int> r;
    for (std::size_t i = 0; i < piani.size(); ++i)
        if (tieni[i])
            r.push_back(piani[i]);
    return r;
}

void PerOgniPilastroSulFilo(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int filoCom,
                            double theta, const std::string& tabella, std::vector<std::string>& omessi,
                            const std::function<void(const TPilastroSulFiloDorarCA&)>& f, uint8_t materiale)
{
    auto c = std::make_unique<checkdata::TColonna>();
    checkdata::TColonna::FileApri(false);
    try {
        const auto sulFilo = [&] {
            return c->Filo == filoCom && c->Mater == materiale &&
                   !(materiale == checkdata::MatCA && c->Mat_CA.SezComp) && c->Aste.Conta() >= 1 &&
                   c->Aste.Id.size() > static_cast<std::size_t>(c->Aste.Conta());
        };
        // A tall building files a sample of its storeys: the lowest, the
        // top ones and runs between them.
        std::vector<int> piani;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            c->FileRead(i);
            if (sulFilo())
                piani.push_back(c->Piano);
        }
        std::sort(piani.begin(), piani.end());
        piani.erase(std::unique(piani.begin(), piani.end()), piani.end());
        const std::vector<int> scelti = ScegliPianiPilastri(piani);
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            c->FileRead(i);
            if (!sulFilo() || std::find(scelti.begin(), scelti.end(), c->Piano) == scelti.end())
                continue;
            TPilastroSulFiloDorarCA p;
            p.Colonna = c.get();
            p.Nome = tabella + ": pilastro sul filo " + std::to_string(filoCom) + " al piano " +
                     std::to_string(c->Piano);
            // The last solver element of the last member, and its last
            // station.
            const auto primoSef = [&](int k) {
                try {
                    return modello.GestioneAste.getAstaGlob(c->Aste.Id[static_cast<std::size_t>(k)].Glob).IndiceSef[0];
                } catch (const std::exception&) {
                    return 0;
                }
            };
            int ultimo = primoSef(c->Aste.Conta());
            if (ultimo < 1 || ultimo > sef.NumAste) {
                omessi.push_back(p.Nome + " senza elementi nel calcolo");
                continue;
            }
            const int32_t membro = sef.Aste[static_cast<std::size_t>(ultimo)].AstaModello;
            while (ultimo < sef.NumAste && sef.Aste[static_cast<std::size_t>(ultimo + 1)].AstaModello == membro)
                ++ultimo;
            p.Elemento = ultimo;
            p.Stazione = std::min<std::size_t>(sef.Aste[static_cast<std::size_t>(ultimo)].Suddivisioni, 19);
            // The level of the column's foot: the lowest node of its first
            // and last solver elements.
            const corlin::TSefNodo* piede = nullptr;
            for (const int e : {primoSef(1), ultimo}) {
                if (e < 1 || e > sef.NumAste)
                    continue;
                const auto& a = sef.Aste[static_cast<std::size_t>(e)];
                for (const int32_t q : {a.NodoI, a.NodoJ}) {
                    const auto& nd = sef.Nodi[static_cast<std::size_t>(q)];
                    if (!piede || nd.Z < piede->Z)
                        piede = &nd;
                }
            }
            p.Imp = std::max(0, piede->PianoReale);
            p.PrimoNelPiano1 = PrimoMomentoNelPiano(sef, ultimo, theta);
            f(p);
        }
    } catch (...) {
        checkdata::TColonna::FileChiudi();
        throw;
    }
    checkdata::TColonna::FileChiudi();
}

namespace {

// The greatest and least axial force (tension positive) of the
// combinations with the whole seismic action in each direction, each way
// (X: 0 greatest, 1 least; Y: 2, 3), and with each the bending moment in
// that direction's plane; false when a direction or a way has none.
struct TEstremiSismici {
    double N[4] = {0, 0, 0, 0}, M[4] = {0, 0, 0, 0};
};
bool EstremiSismici(TCombinazioniPilastri& comb, int ultimo, std::size_t d, bool pX, TEstremiSismici& e)
{
    const double inf = std::numeric_limits<double>::max();
    double n[4] = {-inf, inf, -inf, inf};
    int j[4] = {0, 0, 0, 0};
    double m[4] = {0, 0, 0, 0};
    for (int k = 1; k <= comb.Numero(); ++k) {
        double cX = 0, cY = 0;
        corlin::TSollAsta resto{}, sisma{};
        comb.Forze(ultimo, d, k, resto, sisma, cX, cY);
        const auto tieni = [&](int q, bool massimo, bool lungoX, double verso) {
            const double N = resto[3] + verso * sisma[3];
            if (massimo ? N > n[q] : N < n[q]) {
                n[q] = N, j[q] = k;
                const std::size_t im = (lungoX ? pX : !pX) ? 5 : 7;
                m[q] = resto[im] + verso * sisma[im];
            }
        };
        const int q = cX == 1 || cX == -1 ? 0 : (cY == 1 || cY == -1 ? 2 : -1);
        if (q < 0)
            continue;
        const double coeff = q == 0 ? cX : cY;
        if (comb.Spettrale()) {
            // Both ways of the seismic terms.
            for (const double verso : {1.0, -1.0}) {
                tieni(q, true, q == 0, verso);
                tieni(q + 1, false, q == 0, verso);
            }
        } else if (coeff == 1) {
            tieni(q, true, q == 0, 1.0);
        } else {
            tieni(q + 1, false, q == 0, 1.0);
        }
    }
    if (j[0] == 0 || j[1] == 0 || j[2] == 0 || j[3] == 0)
        return false;
    for (int q = 0; q < 4; ++q)
        e.N[q] = n[q], e.M[q] = m[q];
    return true;
}

// A concrete column's row: an assessment's from its check, a new design's
// resisting moments of the checked section at the seismic extremes.
bool RigaPilastroCA(const nubrel::TInputMovra& modello, TCombinazioniPilastri& comb, bool esistente,
                    const TPilastroSulFiloDorarCA& p, TVerificaPilastroDorarCA& v, std::vector<std::string>& omessi)
{
    const checkdata::TColonna& c = *p.Colonna;
    const bool pX = p.PrimoNelPiano1;
    if (esistente) {
        VerificaPilastroEsistente(c, pX, v);
        return true;
    }
    TEstremiSismici e;
    if (!EstremiSismici(comb, p.Elemento, p.Stazione, pX, e)) {
        omessi.push_back(p.Nome + ": nessuna combinazione con l'azione sismica intera in ogni verso e direzione");
        return false;
    }
    checks::TSezioneVerificataCA s;
    try {
        s = checks::SezioneColonnaCAVerificata(modello, c, 1);
    } catch (const std::exception& ex) {
        omessi.push_back(p.Nome + ": " + ex.what());
        return false;
    }
    v.N1X = e.N[0], v.N2X = e.N[1], v.N1Y = e.N[2], v.N2Y = e.N[3];
    try {
        v.M1X = MomentoResistente(s, pX, e.N[0], e.M[0]);
        v.M2X = MomentoResistente(s, pX, e.N[1], e.M[1]);
        v.M1Y = MomentoResistente(s, !pX, e.N[2], e.M[2]);
        v.M2Y = MomentoResistente(s, !pX, e.N[3], e.M[3]);
    } catch (const vantor::EMovra& ex) {
        omessi.push_back(p.Nome + ": " + ex.what());
        return false;
    }
    // The shear resistance of the last stirrup zone in each direction's
    // plane: the x-z plane's goes with Mxz.
    const auto [vXZ, vXY] = TagliResistenti(c);
    v.VX = pX ? vXZ : vXY;
    v.VY = pX ? vXY : vXZ;
    return true;
}

// A steel column's row: at the seismic extremes of the axial force, the
// plastic moments of its profile reduced by that force about the axis each
// frame bends, and the plastic shear resistances along each frame.
bool RigaPilastroAcciaio(const nubrel::TInputMovra& modello, TCombinazioniPilastri& comb,
                         const TPilastroSulFiloDorarCA& p, TVerificaPilastroDorarCA& v,
                         std::vector<std::string>& omessi)
{
    const bool pX = p.PrimoNelPiano1;
    TEstremiSismici e;
    if (!EstremiSismici(comb, p.Elemento, p.Stazione, pX, e)) {
        omessi.push_back(p.Nome + ": nessuna combinazione con l'azione sismica intera in ogni verso e direzione");
        return false;
    }
    TResistenzeProfiloDorarCA r;
    try {
        r = ResistenzeProfiloAsta(modello, p.Colonna->Aste.Id[1].Glob);
    } catch (const vantor::EMovra& ex) {
        omessi.push_back(p.Nome + ": " + ex.what());
        return false;
    }
    // Mxz bends the section about its x axis, the profile's strong axis
    // (its web runs along y).
    const char asse1 = pX ? 'y' : 'z', asse2 = pX ? 'z' : 'y';
    v.N1X = e.N[0], v.N2X = e.N[1], v.N1Y = e.N[2], v.N2Y = e.N[3];
    v.M1X = r.MomentoRidotto(asse1, e.N[0]);
    v.M2X = r.MomentoRidotto(asse1, e.N[1]);
    v.M1Y = r.MomentoRidotto(asse2, e.N[2]);
    v.M2Y = r.MomentoRidotto(asse2, e.N[3]);
    v.VX = pX ? r.VzRd : r.VyRd;
    v.VY = pX ? r.VyRd : r.VzRd;
    return true;
}

void ScriviTabellaVerifichePilastri(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                    int filoCom, const std::vector<int32_t>& filiTel1,
                                    const std::filesystem::path& cartella, std::vector<std::string>& log,
                                    std::vector<std::string>& omessi, uint8_t materiale, const std::string& tabella)
{
    std::vector<TVerificaPilastroDorarCA> righe;
    std::error_code ec;
    const corlin::TSefInput* sef = calcolo ? calcolo->GetPSefInput() : nullptr;
    if (filoCom <= 0 || !sef || !std::filesystem::exists(checkdata::NomeFileLavoro(".Colonne"), ec)) {
        if (filoCom > 0 && materiale == checkdata::MatCA)
            omessi.push_back(tabella + ": mancano il calcolo lineare o le verifiche dei pilastri");
        SalvaTabellaDorarCA(TabellaVerifichePilastri(righe), cartella / tabella, log);
        return;
    }
    const double theta = AngoloTelaio(modello, filiTel1);
    const bool esistente = InterventoSuEsistente(modello);
    std::optional<TCombinazioniPilastri> comb;
    try {
        comb.emplace(modello, *calcolo);
    } catch (const vantor::EMovra& e) {
        omessi.push_back(tabella + ": combinazioni non leggibili: " + e.what());
        SalvaTabellaDorarCA(TabellaVerifichePilastri(righe), cartella / tabella, log);
        return;
    }
    PerOgniPilastroSulFilo(
        modello, *sef, filoCom, theta, tabella, omessi,
        [&](const TPilastroSulFiloDorarCA& p) {
            TVerificaPilastroDorarCA v;
            v.Imp = p.Imp;
            bool fatta = false;
            if (materiale == checkdata::MatCA)
                fatta = RigaPilastroCA(modello, *comb, esistente, p, v, omessi);
            else if (materiale == checkdata::MatAcciaio)
                fatta = RigaPilastroAcciaio(modello, *comb, p, v, omessi);
            else
                // The filing takes no timber member's resistances: the
                // engineer is told which column it lacks.
                omessi.push_back(p.Nome + ": pilastro in legno, resistenze non esportate");
            if (fatta)
                righe.push_back(v);
        },
        materiale);
    std::stable_sort(righe.begin(), righe.end(),
                     [](const TVerificaPilastroDorarCA& a, const TVerificaPilastroDorarCA& b) {
                         return a.Imp < b.Imp;
                     });
    SalvaTabellaDorarCA(TabellaVerifichePilastri(righe), cartella / tabella, log);
}

} // namespace

TResistenzeProfiloDorarCA ResistenzeProfiloAsta(const nubrel::TInputMovra& modello, int glob)
{
    const auto a = checkdata::DatiAstaModelloGlob(modello, glob);
    checkdata::TECSteel acc;
    checkdata::DefinisciAcciaioDaMateriale(
        modello.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, a.NumMateriale), a.NumMateriale,
        acc);
    TResistenzeProfiloDorarCA r;
    r.Sezione.Nome = a.NomeSezione.substr(0, 30);
    r.Sezione.fy = acc.fy;
    const auto p1 = quarnet::ConvertiProfInOmbrikIn(a.Profilo1);
    if (!a.Profilo2.empty()) {
        quarnet::PosProf_Composti(r.Sezione, p1, quarnet::ConvertiProfInOmbrikIn(a.Profilo2), a.Interasse);
    } else {
        r.Sezione.P1 = p1;
        r.Sezione.TipoInput = 3;
    }
    quarnet::CalcolaOmbrik(r.Sezione);
    r.fy = acc.fy;
    r.GammaM0 = acc.GammaM0;
    // Vpl,Rd = Av fy / (√3 γM0) (EN 1993-1-1 6.2.6(2)), N into daN.
    r.VzRd = r.Sezione.Avz * acc.fy / (std::sqrt(3.0) * acc.GammaM0) / 10.0;
    r.VyRd = r.Sezione.Avy * acc.fy / (std::sqrt(3.0) * acc.GammaM0) / 10.0;
    return r;
}

double TResistenzeProfiloDorarCA::MomentoRidotto(char asse, double N) const
{
    // daN into N, N·mm into daN·cm.
    return quarnet::MomentoPlasticoRidotto(Sezione, asse, fy, GammaM0, N * 10.0) / 100.0;
}

void ScriviTabellaVerifichePilastriCA(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                      int filoCom, const std::vector<int32_t>& filiTel1,
                                      const std::filesystem::path& cartella, std::vector<std::string>& log,
                                      std::vector<std::string>& omessi)
{
    ScriviTabellaVerifichePilastri(modello, calcolo, filoCom, filiTel1, cartella, log, omessi, checkdata::MatCA,
                                   "F4_CLS_PIL_VER");
}

void ScriviTabellaVerifichePilastriAcciaio(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                           int filoCom, const std::vector<int32_t>& filiTel1,
                                           const std::filesystem::path& cartella, std::vector<std::string>& log,
                                           std::vector<std::string>& omessi)
{
    ScriviTabellaVerifichePilastri(modello, calcolo, filoCom, filiTel1, cartella, log, omessi,
                                   checkdata::MatAcciaio, "F4_ACC_COL_VER");
}

void ScriviTabellaVerifichePilastriLegno(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo,
                                         int filoCom, const std::vector<int32_t>& filiTel1,
                                         const std::filesystem::path& cartella, std::vector<std::string>& log,
                                         std::vector<std::string>& omessi)
{
    ScriviTabellaVerifichePilastri(modello, calcolo, filoCom, filiTel1, cartella, log, omessi, checkdata::MatLegno,
                                   "F4_LEG_COL_VER");
}

} // namespace dorarca
