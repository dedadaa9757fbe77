// Small operations that every preparation step uses to build the solver input.
#include <algorithm>
#include <cmath>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Datigen.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Strati.h"

namespace femprep {

using vantor::Matematica::confrS;

void AssicuraSpazioNodi(corlin::TSefVetNodi& nodi, int32_t& conteggio)
{
    if (nodi.empty())
        nodi.resize(1);
    if (static_cast<int64_t>(nodi.size()) - 1 <= conteggio)
        nodi.resize(static_cast<std::size_t>(vantor::SommaChk<int64_t>(static_cast<int64_t>(nodi.size()), BloccoCrescita)));
    conteggio = vantor::SommaChk<int32_t>(conteggio, 1);
}

void AssicuraSpazioAste(corlin::TSefVetAste& aste, std::vector<corlin::TPlot3DDatiAsta>& plot, vantor::TVetSingle& A,
                        vantor::TVetSingle& B, int32_t& conteggio)
{
    if (aste.empty())
        aste.resize(1);
    if (static_cast<int64_t>(aste.size()) - 1 <= conteggio) {
        const std::size_t n = aste.size() + BloccoCrescita;
        aste.resize(n);
        plot.resize(n);
        A.resize(n, 0.0f);
        B.resize(n, 0.0f);
    }
    conteggio = vantor::SommaChk<int32_t>(conteggio, 1);
}

int32_t AggiungiNodoSef(const vantor::TPoint3DS& punto, int32_t piano, corlin::TSefInput& sef, int32_t master,
                        int32_t pianoReale, const corlin::TBloccoCoeffPiano& blocco)
{
    if (piano < 0 || piano > PianoMassimo)
        vantor::LanciaRangeError(piano, 0, PianoMassimo);
    AssicuraSpazioNodi(sef.Nodi, sef.NumNodi);
    corlin::TSefNodo& n = vantor::At(sef.Nodi, sef.NumNodi);
    n = corlin::TSefNodo{};
    n.X = punto.X;
    n.Y = punto.Y;
    n.Z = punto.Z;
    n.Piano = piano;
    n.Master = master;
    n.PianoReale = pianoReale;
    corlin::SetLengthZero(n.Forze, sef);
    corlin::SetLengthZero(n.Momenti, sef);
    corlin::SetLengthZero(n.Spostamenti, sef);
    n.BloccoCoeff = blocco;
    return sef.NumNodi;
}

void ImpostaVincoliNodo(int32_t maschera, corlin::TSefNodo& nodo)
{
    for (int k = 0; k < 6; ++k)
        if (maschera & (1 << k))
            nodo.Vincoli[static_cast<std::size_t>(k)] = 1;
}

void ImpostaMolleNodo(const std::array<float, 6>& molle, corlin::TSefNodo& nodo)
{
    for (std::size_t k = 0; k < 3; ++k) {
        nodo.Molle[k] = static_cast<double>(molle[k]) / 100.0;
        nodo.Molle[k + 3] = static_cast<double>(molle[k + 3]) * 100.0;
    }
}

void AssegnaCedimentoNodo(int condizione, int primaCondizione, const TTabellaCedimenti& tabella, corlin::TSefNodo& nodo)
{
    if (condizione < 1 || condizione > 20)
        vantor::LanciaRangeError(condizione, 1, 20);
    const long long ultimo = static_cast<long long>(nodo.Spostamenti.size()) - 1;
    auto& s = vantor::At(nodo.Spostamenti, condizione - primaCondizione + ultimo);
    for (std::size_t k = 0; k < 6; ++k)
        s[k] = tabella[static_cast<std::size_t>(condizione - 1)][k];
}

void MassimoBlocchiCoefficienti(const corlin::TBloccoCoeffPiano& A, const corlin::TBloccoCoeffPiano& B,
                                corlin::TBloccoCoeffPiano& risultato)
{
    // A block not yet filled is empty: the other one holds.
    corlin::TBloccoCoeffPiano r(std::max(A.size(), B.size()), 0.0f);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i >= A.size())
            r[i] = B[i];
        else if (i >= B.size())
            r[i] = A[i];
        else
            r[i] = std::max(A[i], B[i]);
    }
    risultato = std::move(r);
}

int32_t CercaOAggiungiTerreno(corlin::TSefVetTerreni& lista, int32_t& conteggio, uint8_t tipo, double valore1,
                              double valore2)
{
    if (confrS(valore1, 0.0, 2) == 0 && confrS(valore2, 0.0, 2) == 0)
        return 0;
    const double v = (tipo == 0 || tipo == 2) ? valore2 / 100.0 : 0.0;
    corlin::TSefTerreno t;
    t.K = {valore1, valore1, valore2, v, v, v};
    if (lista.empty())
        lista.resize(1);
    for (int32_t i = 1; i <= conteggio; ++i) {
        const corlin::TSefTerreno& e = vantor::At(lista, i);
        bool uguale = true;
        for (std::size_t k = 0; k < 6 && uguale; ++k)
            uguale = confrS(e.K[k], t.K[k], 2) == 0;
        if (uguale)
            return i;
    }
    conteggio = vantor::SommaChk<int32_t>(conteggio, 1);
    lista.resize(static_cast<std::size_t>(conteggio) + 1);
    lista[static_cast<std::size_t>(conteggio)] = t;
    return conteggio;
}

void RiduciIndice(int32_t& indice, const std::vector<int32_t>& scostamenti)
{
    indice -= vantor::At(scostamenti, indice);
}

void SommaCompressione(double& somma, double x, double g)
{
    if (x < 0)
        somma += std::fabs(x) / g;
}

float MassaDaCarichi(double psi, double E, double D, double C)
{
    return static_cast<float>((std::max(psi, 0.6) - psi) * E + psi * D + C);
}

int32_t GruppoDelNodo(int32_t nodo, const TMatNodoConcio& gruppi)
{
    for (std::size_t g = 0; g < gruppi.size(); ++g)
        for (const auto& e : gruppi[g])
            if (e.ind == nodo)
                return static_cast<int32_t>(g);
    return -1;
}

void AggiungiAlGruppo(int32_t nodo, bool riferimento, TVetNodoConcio& gruppo)
{
    gruppo.push_back({nodo, riferimento});
}

void UnisciNodo(int32_t a, int32_t b, TMatNodoConcio& gruppi)
{
    int32_t g = GruppoDelNodo(b, gruppi);
    if (g < 0) {
        gruppi.push_back({});
        g = static_cast<int32_t>(gruppi.size()) - 1;
        AggiungiAlGruppo(b, true, gruppi[static_cast<std::size_t>(g)]);
    }
    AggiungiAlGruppo(a, false, gruppi[static_cast<std::size_t>(g)]);
}

void FondiGruppi(int32_t a, int32_t b, TMatNodoConcio& gruppi)
{
    const int32_t ga = GruppoDelNodo(a, gruppi);
    const int32_t gb = GruppoDelNodo(b, gruppi);
    if (ga < 0 || gb < 0 || ga == gb)
        return;
    auto& A = gruppi[static_cast<std::size_t>(ga)];
    const auto B = gruppi[static_cast<std::size_t>(gb)];
    A.insert(A.end(), B.begin(), B.end());
    gruppi.erase(gruppi.begin() + gb);
}

void RimuoviDalGruppo(int32_t nodo, TMatNodoConcio& gruppi)
{
    const int32_t g = GruppoDelNodo(nodo, gruppi);
    if (g < 0)
        return;
    auto& G = gruppi[static_cast<std::size_t>(g)];
    for (std::size_t i = 0; i < G.size(); ++i)
        if (G[i].ind == nodo) {
            G.erase(G.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    if (G.empty())
        gruppi.erase(gruppi.begin() + g);
}

void AggiungiSostituzioneNodo(int32_t sostituito, int32_t sostituto, TVetInfoSostNodi& lista)
{
    lista.push_back({sostituito, sostituto});
}

namespace {
using vantor::Matematica3d::V3;
using vantor::Matematica3d::Da;
using vantor::Matematica3d::Norma;
} // namespace

bool ProiettaPunto(const vantor::TPoint3DS& A, const vantor::TPoint3DS& B, vantor::TPoint3DS& P, int tipo)
{
    switch (tipo) {
    case TPROriz: {
        const double zmin = std::min(A.Z, B.Z), zmax = std::max(A.Z, B.Z);
        const bool dentro = confrS(P.Z, zmin, 1) > 0 && confrS(P.Z, zmax, 1) < 0;
        if (confrS(A.Z, B.Z, 1) != 0) {
            const double t = (double(P.Z) - A.Z) / (double(B.Z) - A.Z);
            P.X = static_cast<float>(A.X + t * (double(B.X) - A.X));
            P.Y = static_cast<float>(A.Y + t * (double(B.Y) - A.Y));
        }
        return dentro;
    }
    case TPRVert:
    case TPROrto: {
        // Local frame of AB: first axis along AB, the plane of the first and
        // third axes holds the vertical through AB.
        const V3 a = Da(A), ab = Da(B) - Da(A);
        const double L = Norma(ab);
        if (confrS(L, 0.0, 1) == 0)
            return false;
        const V3 ex = (1.0 / L) * ab;
        V3 ey = Cross({0, 0, 1}, ex);
        if (Norma(ey) < 1e-9)
            ey = {0, 1, 0};
        ey = (1.0 / Norma(ey)) * ey;
        const V3 ez = Cross(ex, ey);
        const V3 p = Da(P) - a;
        const double px = Dot(p, ex), pz = Dot(p, ez);
        double qx, qz;
        if (tipo == TPRVert) {
            qx = px + 100.0 * ex.z;
            qz = pz + 100.0 * ez.z;
        } else {
            qx = px;
            qz = pz + 100.0;
        }
        // The line through P, taken without ends, against the segment AB.
        const double dx = qx - px, dz = qz - pz;
        if (std::fabs(dz) < 1e-12)
            return false; // parallel to AB
        const double t = -pz / dz;
        const double x = px + t * dx;
        const bool sulSegmento = confrS(x, 0.0, 1) >= 0 && confrS(x, L, 1) <= 0;
        const V3 r = a + x * ex;
        P.X = static_cast<float>(r.x);
        P.Y = static_cast<float>(r.y);
        P.Z = static_cast<float>(r.z);
        return sulSegmento;
    }
    case TPRNone:
        return true;
    default:
        return false;
    }
}

void VincoloInternoAsta(int gdl, uint8_t liberi, bool comeCoefficiente, double& coefficiente, double& rigidezza,
                        double v)
{
    if (gdl < 0 || gdl > 5)
        vantor::LanciaRangeError(gdl, 0, 5);
    const bool rilasciato = (liberi & (1u << gdl)) != 0;
    if (comeCoefficiente) {
        coefficiente = rilasciato ? v : 1.0;
        rigidezza = 0.0;
    } else {
        // The model's daN/m and daN*m/rad, the solver's daN/cm and
        // daN*cm/rad, as the node springs.
        rigidezza = rilasciato ? (gdl < 3 ? v / 100.0 : v * 100.0) : corlin::VincInternoMax;
        coefficiente = 0.0;
    }
}

int TipoAstaDaSnellezzaLimite(double lunghezza, double dimensioneMassima, double limite)
{
    if (!(dimensioneMassima > 0))
        return 1;
    return confrS(lunghezza / dimensioneMassima, limite, 2) < 0 ? 2 : 1;
}

double lungAsta(const corlin::TSefInput& sef, int32_t asta)
{
    const corlin::TSefAsta& a = vantor::At(sef.Aste, asta);
    const corlin::TSefNodo& i = vantor::At(sef.Nodi, a.NodoI);
    const corlin::TSefNodo& j = vantor::At(sef.Nodi, a.NodoJ);
    return std::sqrt((j.X - i.X) * (j.X - i.X) + (j.Y - i.Y) * (j.Y - i.Y) + (j.Z - i.Z) * (j.Z - i.Z));
}

namespace {

// Means over the isolators (element code 3) of the axial stiffness (the
// section's own value, else E A / L), the area and the modulus; false when
// there is none.
bool MedieIsolatori(const corlin::TSefInput& sef, double& k, double& A, double& E)
{
    double sommaK = 0, sommaA = 0, sommaE = 0;
    int n = 0;
    for (int32_t i = 1; i <= sef.NumAste; ++i) {
        const corlin::TSefAsta& a = vantor::At(sef.Aste, i);
        if (a.Tipo != 3)
            continue;
        const corlin::TSefSezione& s = vantor::At(sef.Sezioni, a.Sezione);
        double ki = s.Isolatore[2];
        if (ki == 0) {
            const double L = lungAsta(sef, i);
            ki = L > 0 ? s.Geo[0] * s.E / L : 0.0;
        }
        sommaK += ki;
        sommaA += s.Geo[0];
        sommaE += s.E;
        ++n;
    }
    if (n == 0)
        return false;
    k = sommaK / n;
    A = sommaA / n;
    E = sommaE / n;
    return true;
}

// Sections of the sliders (element code 4).
template <class F>
void PerSezioniSlitte(corlin::TSefInput& sef, F&& f)
{
    for (int32_t i = 1; i <= sef.NumAste; ++i) {
        const corlin::TSefAsta& a = vantor::At(sef.Aste, i);
        if (a.Tipo == 4)
            f(vantor::At(sef.Sezioni, a.Sezione));
    }
}

} // namespace

void UniformaRigidezzeAssiali(corlin::TSefInput& sef)
{
    double k, A, E;
    if (!MedieIsolatori(sef, k, A, E))
        return;
    PerSezioniSlitte(sef, [&](corlin::TSefSezione& s) {
        s.Isolatore[2] = k;
        s.Geo[0] = A;
    });
}

// ---------------------------------------------------------------------------
// Node and member assembly steps.

void AssegnaVincoliNodo(uint16_t vincoli, corlin::TSefNodo& nodo)
{
    ImpostaVincoliNodo(vincoli & 0x3F, nodo);
}

void AssegnaMolleNodo(const vantor::TArrayChk<float, 1, 6>& molle, corlin::TSefNodo& nodo)
{
    std::array<float, 6> k{};
    for (int j = 1; j <= 6; ++j)
        k[static_cast<std::size_t>(j - 1)] = molle[j];
    ImpostaMolleNodo(k, nodo);
}

void AssegnaPlintoANodo(const vantor2::TTipologiaPlinti& tipologia, corlin::TSefNodo& nodo)
{
    if (tipologia.VincoloFisso)
        ImpostaVincoliNodo(63, nodo);
    else
        ImpostaMolleNodo(tipologia.Rigidezze, nodo);
    nodo.Plinto = 1;
}

void AssegnaCedimentiNodo(const nubrel::TNodo& nodo, int condizione, int posizione, corlin::TSefNodo& sn)
{
    auto& sp = vantor::At(sn.Spostamenti, posizione);
    for (int k = 1; k <= 6; ++k)
        sp[static_cast<std::size_t>(k - 1)] = nodo.CedimentiCondizione[condizione][k];
}

void CoefficientiDestinazioneUso(const std::vector<float>& tabella, const nubrel::TDestUso& uso,
                                 corlin::TBloccoCoeffPiano& blocco)
{
    if (!tabella.empty() && tabella.size() != corlin::DimBloccoCoeffPiano)
        vantor::LanciaRangeError(static_cast<long long>(tabella.size()), 0,
                                 static_cast<long long>(corlin::DimBloccoCoeffPiano));
    blocco.assign(corlin::DimBloccoCoeffPiano, 0.0f);
    const std::array<float, 6> valoriUso{static_cast<float>(uso.Categoria), uso.Psi0, uso.Psi1, uso.Psi2, 0.0f, 0.0f};
    for (std::size_t voce = 0; voce < 8 * 10; ++voce) {
        float* v = blocco.data() + 15 * voce;
        for (std::size_t k = 0; k < 15; ++k) {
            if (k >= 7 && k <= 12)
                v[k] = valoriUso[k - 7];
            else if (!tabella.empty())
                v[k] = tabella[15 * voce + k];
        }
    }
}

int32_t AggiungiNodoSefInPunto(const vantor::TPoint3DD& punto, int32_t origine, int32_t pianoReale,
                               corlin::TSefInput& sef)
{
    // Copied before the array may grow.
    const corlin::TSefNodo o = vantor::At(sef.Nodi, origine);
    const int32_t i = AggiungiNodoSef({static_cast<float>(punto.X), static_cast<float>(punto.Y),
                                       static_cast<float>(punto.Z)},
                                      o.Piano, sef, 0, pianoReale == -2 ? o.PianoReale : pianoReale, o.BloccoCoeff);
    corlin::TSefNodo& n = sef.Nodi[static_cast<std::size_t>(i)];
    n.X = punto.X;
    n.Y = punto.Y;
    n.Z = punto.Z;
    n.Fondazione = o.Fondazione;
    return i;
}

int32_t AggiungiAstaSef(corlin::TSefInput& sef, std::vector<corlin::TPlot3DDatiAsta>& plot, vantor::TVetSingle& A,
                        vantor::TVetSingle& B)
{
    AssicuraSpazioAste(sef.Aste, plot, A, B, sef.NumAste);
    const auto k = static_cast<std::size_t>(sef.NumAste);
    if (plot.size() <= k)
        plot.resize(k + 1);
    if (A.size() <= k)
        A.resize(k + 1, 0.0f);
    if (B.size() <= k)
        B.resize(k + 1, 0.0f);
    sef.Aste[k] = corlin::TSefAsta{};
    plot[k] = corlin::TPlot3DDatiAsta{};
    A[k] = B[k] = 0.0f;
    return sef.NumAste;
}

void AssegnaSvincolo(uint8_t maschera, bool comeFattori, const std::array<float, 6>& valori, bool inizio,
                     corlin::TGradoVincIntSef& vincoli)
{
    static constexpr std::array<int, 6> Gdl{3, 4, 5, 0, 1, 2};
    for (std::size_t i = 0; i < 6; ++i) {
        double coefficiente = 0, rigidezza = 0;
        VincoloInternoAsta(Gdl[i], maschera, comeFattori, coefficiente, rigidezza, valori[i]);
        (inizio ? vincoli.Ini(Gdl[i]) : vincoli.Fin(Gdl[i])) = comeFattori ? coefficiente : rigidezza;
    }
}

double GradoVincoloSulTratto(double c, double rapporto, int gdl)
{
    if (gdl < 0 || gdl > 5)
        vantor::LanciaRangeError(gdl, 0, 5);
    if (!(c > 0) || !(c < 1) || !(rapporto > 0) || !std::isfinite(rapporto) || rapporto == 1.0)
        return c;
    const double r = (gdl == 1 || gdl == 2) ? rapporto * rapporto * rapporto : rapporto;
    return c * r / (1.0 - c + c * r);
}

void UnisciGruppiConci(int32_t a, int32_t b, TMatNodoConcio& gruppi)
{
    for (int32_t n : {a, b})
        if (GruppoDelNodo(n, gruppi) < 0)
            gruppi.push_back({{n, true}});
    FondiGruppi(a, b, gruppi);
}

void AggiungiNodoAGruppoConci(int32_t nuovo, int32_t esistente, TMatNodoConcio& gruppi)
{
    UnisciNodo(nuovo, esistente, gruppi);
}

bool RimuoviNodoDaGruppiConci(int32_t nodo, TMatNodoConcio& gruppi)
{
    bool trovato = false;
    while (GruppoDelNodo(nodo, gruppi) >= 0) {
        RimuoviDalGruppo(nodo, gruppi);
        trovato = true;
    }
    return trovato;
}

bool ProiettaPuntoSuSegmento(const vantor::TPoint3DD& A, const vantor::TPoint3DD& B, vantor::TPoint3DD& P,
                             TTipoProiezione tipo)
{
    auto s = [](const vantor::TPoint3DD& p) {
        return vantor::TPoint3DS{static_cast<float>(p.X), static_cast<float>(p.Y), static_cast<float>(p.Z)};
    };
    vantor::TPoint3DS q = s(P);
    const bool dentro = ProiettaPunto(s(A), s(B), q, tipo);
    if (tipo != TPRNone) {
        // Keep the double precision of the solver nodes along the segment.
        const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
        const double L2 = dx * dx + dy * dy + dz * dz;
        if (L2 > 0) {
            const double t = ((q.X - A.X) * dx + (q.Y - A.Y) * dy + (q.Z - A.Z) * dz) / L2;
            P = {A.X + t * dx, A.Y + t * dy, A.Z + t * dz};
        }
    }
    return dentro;
}

void UniformaIsolatori(corlin::TSefInput& sef)
{
    double k, A, E;
    if (!MedieIsolatori(sef, k, A, E))
        return;
    PerSezioniSlitte(sef, [&](corlin::TSefSezione& s) {
        s.Isolatore[2] = k;
        s.E = E;
    });
}

bool VerificaFattoreStrutturaNTC(const TImpostazioniTipoStruttura& t, double q)
{
    if (confrS(q, 1.5, 2) <= 0)
        return true;
    if (t.tipologia != 0 || t.conteggio > 1 || t.flag)
        return t.pareteDissipativa;
    return t.pareteDissipativa && t.k != 1;
}

bool VerificaFattoreStrutturaEC(const TImpostazioniTipoStruttura& t, double q)
{
    if (confrS(q, 1.5, 2) <= 0)
        return true;
    if (t.tipologia != 0 || (t.secondo != 4 && t.secondo != 5 && t.secondo != 6) || t.conteggio > 1)
        return t.pareteDissipativa;
    return t.pareteDissipativa && t.k != 1;
}

} // namespace femprep
