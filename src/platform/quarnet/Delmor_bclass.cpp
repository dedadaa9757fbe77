#include "platform/quarnet/Delmor_bclass.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/quarnet/Angoli_scatola.h"
#include "platform/quarnet/Verifiche_comuni.h"
#include "platform/vantor/Errori.h"

namespace quarnet {

std::string Pontar_StringaErr(int codice)
{
    switch (codice) {
    case PontarOk: return "Verifiche soddisfatte";
    case PontarClasse4: return "Sezione di classe 4: verifica non eseguita";
    case PontarResistenza: return "Verifica di resistenza della sezione non soddisfatta";
    case PontarTaglio: return "Verifica a taglio non soddisfatta";
    case PontarStabilita: return "Verifica di stabilità dell'asta non soddisfatta";
    case PontarDeformabilita: return "Verifica di deformabilità non soddisfatta";
    case PontarSnellezza: return "Snellezza dell'asta oltre il limite";
    case PontarDatiMancanti: return "Dati della sezione o del materiale mancanti: verifica non eseguita";
    case PontarGerarchiaNonApplicata:
        return "Gerarchia delle resistenze non applicata: le sollecitazioni sono inviluppi di combinazioni e la "
               "parte sismica non si può amplificare; verificare la colonna con le azioni di base";
    case PontarGerarchiaTrave:
        return "Gerarchia delle resistenze della trave dissipativa non soddisfatta (MEd ≤ Mpl,Rd, "
               "NEd ≤ 0,15 Npl,Rd, VEd,G + VEd,M ≤ 0,5 Vpl,Rd)";
    case PontarGerarchiaTaglioColonna:
        return "Gerarchia delle resistenze della colonna non soddisfatta: taglio amplificato oltre 0,5 Vpl,Rd";
    case PontarGerarchiaTraviMancanti:
        return "Gerarchia delle resistenze non applicata: mancano le verifiche delle travi dissipative in acciaio ai "
               "nodi della colonna, da cui si ricava Ω; verificare le travi e poi la colonna";
    default: return "Codice di errore sconosciuto";
    }
}

TPontar_BClasse::TPontar_BClasse(int /*tipo*/) {}

namespace {

// Sequential writer and reader of the settings in the input image.
struct TCursoreInput {
    TPontar_Input& img;
    std::size_t p = 0;
    template <class T>
    void W(T v)
    {
        img.Set<T>(p, v);
        p += sizeof(T);
    }
    void S(const std::string& s, std::size_t n)
    {
        const std::string a = s.substr(0, n);
        img.Set<uint8_t>(p, static_cast<uint8_t>(a.size()));
        for (std::size_t i = 0; i < n; ++i)
            img.Set<uint8_t>(p + 1 + i, i < a.size() ? static_cast<uint8_t>(a[i]) : 0);
        p += n + 1;
    }
};
struct TLettoreInput {
    const TPontar_Input& img;
    std::size_t p = 0;
    template <class T>
    T R()
    {
        const T v = img.Get<T>(p);
        p += sizeof(T);
        return v;
    }
    std::string S(std::size_t n)
    {
        const std::size_t l = std::min<std::size_t>(img.Get<uint8_t>(p), n);
        std::string a;
        for (std::size_t i = 0; i < l; ++i)
            a += static_cast<char>(img.Get<uint8_t>(p + 1 + i));
        p += n + 1;
        return a;
    }
};
constexpr uint32_t MarcaInput = 0x31544e50; // "PNT1"

} // namespace

TPontar_Input TPontar_BClasse::Get_I() const
{
    TPontar_Input img = input_;
    TCursoreInput c{img};
    c.W<uint32_t>(MarcaInput);
    for (int v : {norma_, metodo_, int(limiteSnell_), zonaSismica_, funzione_, tipoInput_, tipoSezComp_, sezRot_,
                  int(usaEC3_6_41_)})
        c.W<int32_t>(v);
    c.S(nome_, 20);
    for (float v : {incrAZ08_, q0_, passoColleg_})
        c.W<float>(v);
    for (double v : {betaY_, betaZ_, betaLT_, mat_.fy, mat_.fu, mat_.E, mat_.GammaM0})
        c.W<double>(v);
    c.S(mat_.Nome, 30);
    c.S(sez_.Nome, 30);
    for (const auto* p : {&sez_.P1, &sez_.P2}) {
        c.S(p->Nome, 30);
        for (double v : {p->h, p->b, p->tw, p->tf, p->r})
            c.W<double>(v);
    }
    for (double v : {sez_.Interasse, sez_.fy, sez_.Densita})
        c.W<double>(v);
    c.W<int32_t>(sez_.TipoInput);
    c.W<uint8_t>(ret_.Tipo);
    for (float v : ret_.Valori)
        c.W<float>(v);
    c.W<uint8_t>(cal_.Calastrellata);
    for (float v : cal_.Valori)
        c.W<float>(v);
    c.W<uint8_t>(cal_.Flag);
    for (float v : def_.Spostamenti)
        c.W<float>(v);
    for (int32_t v : {def_.Umax, def_.Uvar, def_.Controfreccia})
        c.W<int32_t>(v);
    for (float v : gen_.Materiale)
        c.W<float>(v);
    for (bool v : {gen_.Dissipativa, gen_.Imperf_Dir_Y, gen_.Imperf_Dir_Z, gen_.Imperf_Ver_Res, gen_.Imperf_Ver_Sta,
                   gen_.Imperf_Ver_ResSta, gen_.Ft, gen_.Qt, gen_.Rt, gen_.Fd, gen_.Qd, gen_.Rd, gen_.Ver_Stab_Pres_Fles,
                   gen_.Ver_Stab_Fles_Tors, gen_.Ver_Stab_Pann_Anim, gen_.Gerarchia})
        c.W<uint8_t>(v);
    c.W<int32_t>(gen_.Imperf_Ecc_Den);
    c.W<float>(gen_.ValorePiano);
    for (float v : gen_.GerarchiaTravi)
        c.W<float>(v);
    c.W<uint8_t>(stab_.Tipo);
    c.W<uint8_t>(stab_.Secondo);
    c.W<float>(stab_.ValoreCritico);
    c.W<float>(stab_.Moltiplicatore);
    return img;
}

void TPontar_BClasse::Set_I(const TPontar_Input& img)
{
    input_ = img;
    TLettoreInput r{img};
    if (r.R<uint32_t>() != MarcaInput)
        return;
    int* interi[] = {&norma_, &metodo_, nullptr, &zonaSismica_, &funzione_, &tipoInput_, &tipoSezComp_, &sezRot_,
                     nullptr};
    for (std::size_t i = 0; i < 9; ++i) {
        const int v = r.R<int32_t>();
        if (i == 2)
            limiteSnell_ = v != 0;
        else if (i == 8)
            usaEC3_6_41_ = v != 0;
        else
            *interi[i] = v;
    }
    if (norma_ < 0 || norma_ > 4)
        throw vantor::EFileDanneggiato("Verifica acciaio: codice di norma non valido nei dati salvati");
    nome_ = r.S(20);
    for (float* v : {&incrAZ08_, &q0_, &passoColleg_})
        *v = r.R<float>();
    for (double* v : {&betaY_, &betaZ_, &betaLT_, &mat_.fy, &mat_.fu, &mat_.E, &mat_.GammaM0})
        *v = r.R<double>();
    mat_.Nome = r.S(30);
    sez_ = TSezOmbrik{};
    sez_.Nome = r.S(30);
    for (auto* p : {&sez_.P1, &sez_.P2}) {
        p->Nome = r.S(30);
        for (double* v : {&p->h, &p->b, &p->tw, &p->tf, &p->r})
            *v = r.R<double>();
    }
    for (double* v : {&sez_.Interasse, &sez_.fy, &sez_.Densita})
        *v = r.R<double>();
    sez_.TipoInput = r.R<int32_t>();
    ret_.Tipo = r.R<uint8_t>();
    for (float& v : ret_.Valori)
        v = r.R<float>();
    cal_.Calastrellata = r.R<uint8_t>() != 0;
    for (float& v : cal_.Valori)
        v = r.R<float>();
    cal_.Flag = r.R<uint8_t>() != 0;
    for (float& v : def_.Spostamenti)
        v = r.R<float>();
    for (int32_t* v : {&def_.Umax, &def_.Uvar, &def_.Controfreccia})
        *v = r.R<int32_t>();
    for (float& v : gen_.Materiale)
        v = r.R<float>();
    for (bool* v : {&gen_.Dissipativa, &gen_.Imperf_Dir_Y, &gen_.Imperf_Dir_Z, &gen_.Imperf_Ver_Res,
                    &gen_.Imperf_Ver_Sta, &gen_.Imperf_Ver_ResSta, &gen_.Ft, &gen_.Qt, &gen_.Rt, &gen_.Fd, &gen_.Qd,
                    &gen_.Rd, &gen_.Ver_Stab_Pres_Fles, &gen_.Ver_Stab_Fles_Tors, &gen_.Ver_Stab_Pann_Anim,
                    &gen_.Gerarchia})
        *v = r.R<uint8_t>() != 0;
    gen_.Imperf_Ecc_Den = r.R<int32_t>();
    gen_.ValorePiano = r.R<float>();
    for (float& v : gen_.GerarchiaTravi)
        v = r.R<float>();
    stab_.Tipo = r.R<uint8_t>();
    stab_.Secondo = r.R<uint8_t>();
    stab_.ValoreCritico = r.R<float>();
    stab_.Moltiplicatore = r.R<float>();
    // The properties follow from the outline.
    if (sez_.P1.h > 0)
        CalcolaOmbrik(sez_);
}

namespace {

// The ultimate combinations of design in which an earthquake may act: the
// Eurocodes' kind (SLU) and the Italian codes' (STR).
bool UltimaDiProgetto(uint8_t tipo) { return tipo == INV_SLU || tipo == INV_STR; }

} // namespace

double FattoreSovraresistenzaAcciaio(int norma, double fy)
{
    if (static_cast<TNormaAcciaio>(norma) != TNormaAcciaio::DM2018 || !(fy > 355) || fy > 460)
        return 1.25;
    return 1.15;
}

void TPontar_BClasse::SetTyNorma(int v)
{
    if (v < 0 || v > 4)
        throw vantor::ERangeError("codice di norma della verifica acciaio " + std::to_string(v));
    norma_ = v;
}

void TPontar_BClasse::SetLunghezzeLibere(double betaY, double betaZ, double betaLT)
{
    if (!(betaY > 0 && betaZ > 0 && betaLT > 0) || betaY > 10 || betaZ > 10 || betaLT > 10)
        throw vantor::ERangeError("coefficienti di lunghezza libera non validi");
    betaY_ = betaY, betaZ_ = betaZ, betaLT_ = betaLT;
}

void TPontar_BClasse::DimIRR() { numCombUltime_ = 0; }

double TPontar_BClasse::GammaM1() const
{
    return static_cast<TNormaAcciaio>(norma_) == TNormaAcciaio::Eurocodice3 ? 1.0 : 1.05;
}

double TPontar_BClasse::Chi(double lambda, double alfa)
{
    if (lambda <= 0.2)
        return 1.0;
    const double phi = 0.5 * (1 + alfa * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

double TPontar_BClasse::AlfaY() const
{
    const auto& p = sez_.P1;
    if (p.h / p.b > 1.2)
        return p.tf <= 40 ? 0.21 : 0.34;
    return p.tf <= 100 ? 0.34 : 0.76;
}

double TPontar_BClasse::AlfaZ() const
{
    const auto& p = sez_.P1;
    if (sez_.TipoInput == 5)
        return 0.49;
    if (p.h / p.b > 1.2)
        return p.tf <= 40 ? 0.34 : 0.49;
    return p.tf <= 100 ? 0.49 : 0.76;
}

int TPontar_BClasse::ClasseSezione(double Nc, double My) const
{
    const auto& p = sez_.P1;
    const double fy = mat_.fy;
    const double eps = std::sqrt(235.0 / fy);
    const int nProf = sez_.TipoInput == 5 ? 2 : 1;
    // Flange outstands, compressed unless the section is wholly in tension.
    const double sigmaMax = Nc / sez_.A + std::abs(My) / sez_.Wely;
    int cf = 1;
    if (sigmaMax > 0) {
        const double r = (p.b - p.tw - 2 * p.r) / 2 / p.tf;
        cf = r <= 9 * eps ? 1 : r <= 10 * eps ? 2 : r <= 14 * eps ? 3 : 4;
    }
    // Web, an internal part of depth c.
    const double c = p.h - 2 * p.tf - 2 * p.r;
    const double rw = c / p.tw;
    int cw = 1;
    const double alfa = std::clamp(0.5 + Nc / (2.0 * fy * nProf * p.tw * c), 0.0, 1.0);
    if (alfa > 0) {
        double l1, l2;
        if (alfa > 0.5) {
            l1 = 396 * eps / (13 * alfa - 1);
            l2 = 456 * eps / (13 * alfa - 1);
        } else {
            l1 = 36 * eps / alfa;
            l2 = 41.5 * eps / alfa;
        }
        const double s1 = Nc / sez_.A + std::abs(My) * (c / 2) / sez_.Iy;
        const double s2 = Nc / sez_.A - std::abs(My) * (c / 2) / sez_.Iy;
        double l3 = 1e30;
        if (s1 > 0) {
            const double psi = s2 / s1;
            l3 = psi > -1 ? 42 * eps / (0.67 + 0.33 * psi) : 62 * eps * (1 - psi) * std::sqrt(-psi);
        }
        cw = rw <= l1 ? 1 : rw <= l2 ? 2 : rw <= l3 ? 3 : 4;
    }
    return std::max(cf, cw);
}

double TPontar_BClasse::UtilizzoResistenza(const TStatoSollecitazione& s, int classe, double& rapportoTaglio) const
{
    const auto& p = sez_.P1;
    const double fyd = mat_.fy / mat_.GammaM0;
    const int nProf = sez_.TipoInput == 5 ? 2 : 1;
    const double N = s.N() * DaN_N, Vy = s.Vy() * DaN_N, Vz = s.Vz() * DaN_N;
    const double My = s.My() * DaNm_Nmm, Mz = s.Mz() * DaNm_Nmm;
    const double Vplz = sez_.Avz * fyd / std::sqrt(3.0);
    const double Vply = sez_.Avy * fyd / std::sqrt(3.0);
    rapportoTaglio = std::max(std::abs(Vz) / Vplz, std::abs(Vy) / Vply);
    const double Npl = sez_.A * fyd;

    if (classe <= 2 && metodo_ != 0) {
        // Plastic interaction of EN 1993-1-1 6.2.9.1 for I sections, with
        // the shear reduction of 6.2.8 when the shear exceeds half Vpl.
        const double rz = std::abs(Vz) > 0.5 * Vplz ? std::pow(std::min(1.0, 2 * std::abs(Vz) / Vplz) - 1, 2) : 0;
        const double ry = std::abs(Vy) > 0.5 * Vply ? std::pow(std::min(1.0, 2 * std::abs(Vy) / Vply) - 1, 2) : 0;
        const double hw = p.h - 2 * p.tf;
        const double Aw = nProf * hw * p.tw;
        const double Mply = std::max(0.0, sez_.Wply - rz * Aw * Aw / (4 * nProf * p.tw)) * fyd;
        const double Mplz = (1 - ry) * sez_.Wplz * fyd;
        const double a = std::min((sez_.A - 2 * nProf * p.b * p.tf) / sez_.A, 0.5);
        auto g = [&](double k) {
            const double n = k * std::abs(N) / Npl;
            if (n >= 1)
                return 2.0;
            const double MNy = std::min(Mply, Mply * (1 - n) / (1 - 0.5 * a));
            const double MNz = n <= a ? Mplz : Mplz * (1 - std::pow((n - a) / (1 - a), 2));
            const double uy = MNy > 0 ? k * std::abs(My) / MNy : (My != 0 ? 2.0 : 0.0);
            const double uz = MNz > 0 ? k * std::abs(Mz) / MNz : (Mz != 0 ? 2.0 : 0.0);
            return std::pow(uy, 2.0) + std::pow(uz, std::max(1.0, 5 * n));
        };
        return std::max(UtilizzoDaMoltiplicatore(g), rapportoTaglio);
    }
    // Elastic: the largest normal stress, with the shear stress of the web by
    // the von Mises criterion.
    const double sigma = std::abs(N) / sez_.A + std::abs(My) / sez_.Wely + std::abs(Mz) / sez_.Welz;
    const double tau = std::max(std::abs(Vz) / sez_.Avz, std::abs(Vy) / sez_.Avy);
    return std::max(std::sqrt(sigma * sigma + 3 * tau * tau) / fyd, rapportoTaglio);
}

double TPontar_BClasse::FattoreGerarchiaColonna() const
{
    // NTC 2018 7.5.4.2: the seismic part of a column's forces times
    // 1.1 γov Ω, Ω the smallest overstrength of the dissipative beams at its
    // node. Only when the base actions tell the seismic ones apart (action
    // mode, or envelopes with their seismic part kept apart); with
    // envelopes taken whole every action carries the seismic flag and no
    // part can be singled out.
    if (funzione_ != 2 || !gen_.Gerarchia || !(gen_.GerarchiaTravi[0] > 0) || !(gen_.GerarchiaTravi[2] > 0))
        return 1.0;
    bool nonSismica = false;
    for (const auto& a : azioni_)
        nonSismica = nonSismica || (a.Attiva && !a.Sismica);
    return nonSismica ? 1.1 * gen_.GerarchiaTravi[2] * gen_.GerarchiaTravi[0] : 1.0;
}

bool TPontar_BClasse::CombinazioneSismica(int c) const
{
    // An ultimate combination with a seismic base action in it; with
    // combination envelopes every action is seismic, so every ultimate
    // envelope counts (the fundamental ones cannot be told apart).
    const auto& cc = comb_[static_cast<std::size_t>(c)];
    if (!UltimaDiProgetto(cc.Tipo))
        return false;
    for (std::size_t a = 0; a < MaxAzioniBase; ++a)
        if (cc.Coeff[a] != 0.0f && azioni_[a].Attiva && azioni_[a].Sismica)
            return true;
    return false;
}

int CodiceGerarchiaNonApplicata(const TPontar_Output& o)
{
    return o.CodiceErrore() == PontarGerarchiaTraviMancanti ? PontarGerarchiaTraviMancanti
                                                             : PontarGerarchiaNonApplicata;
}

bool TPontar_BClasse::GerarchiaColonnaSenzaTravi() const
{
    // Without Ω the seismic part cannot be amplified: checked as it stands
    // the column would pass on the unsafe side.
    if (funzione_ != 2 || !gen_.Gerarchia || !gen_.Dissipativa ||
        (gen_.GerarchiaTravi[0] > 0 && gen_.GerarchiaTravi[2] > 0))
        return false;
    for (int c = 0; c < NumCombinazioni(); ++c)
        if (CombinazioneSismica(c))
            return true;
    return false;
}

bool TPontar_BClasse::GerarchiaColonnaNonApplicabile() const
{
    // An envelope taken whole holds gravity and earthquake summed with their
    // signs: amplifying it whole would be a guess, leaving it as it is
    // unsafe. The column is then reported as not checked.
    if (funzione_ != 2 || !gen_.Gerarchia || !(gen_.GerarchiaTravi[0] > 0) || !(gen_.GerarchiaTravi[2] > 0) ||
        FattoreGerarchiaColonna() != 1.0)
        return false;
    for (int c = 0; c < NumCombinazioni(); ++c)
        if (CombinazioneSismica(c))
            return true;
    return false;
}

TStatoSollecitazione TPontar_BClasse::Sollecitazione(int j, int c, double fGer) const
{
    if (fGer == 1.0 || !UltimaDiProgetto(comb_[static_cast<std::size_t>(c)].Tipo))
        return SollecitazioneComb(j, c);
    // The seismic base actions of an ultimate seismic combination amplified.
    return SollecitazioneComb(j, c, [&](int a) { return azioni_[static_cast<std::size_t>(a)].Sismica ? fGer : 1.0; });
}

TStatoSollecitazione TPontar_BClasse::SollecitazioneStabilita(int j, int c, double fGer) const
{
    auto r = Sollecitazione(j, c, fGer);
    if (comb_[static_cast<std::size_t>(c)].Angolo == 0)
        return r;
    const auto s = fGer == 1.0 || !UltimaDiProgetto(comb_[static_cast<std::size_t>(c)].Tipo)
                       ? SensiScatola(j, c)
                       : SensiScatola(j, c, [&](int a) { return azioni_[static_cast<std::size_t>(a)].Sismica ? fGer : 1.0; });
    for (std::size_t k : {std::size_t{3}, std::size_t{4}})
        r.v[k] = static_cast<float>(ModuloMaggiore(s[0].v[k], s[1].v[k]));
    return r;
}

void TPontar_BClasse::DelmorALL(bool esegui, int /*raster*/)
{
    out_.Azzera();
    ovrum_.Azzera();
    numCombUltime_ = 0;
    if (!esegui)
        return;
    using O = TPontar_OffsetOutput;
    const int nSez = NumSezioni();
    const int nComb = NumCombinazioni();
    if (nSez == 0 || mat_.fy <= 0 || !sez_.Calcolata || sez_.A <= 0 || lunghezza_ <= 0) {
        out_.Set<uint8_t>(TPontar_Output::OffCodiceErrore, PontarDatiMancanti);
        out_.SetNumVerificheFallite(1);
        return;
    }
    const bool colonna = funzione_ == 2;
    const double fy = mat_.fy, E = mat_.E > 0 ? mat_.E : 210000.0, G = E / (2 * 1.3);
    const double gM1 = GammaM1();
    const double L = lunghezza_;

    std::vector<uint8_t> fallite;
    auto fallita = [&](uint8_t c) {
        if (std::find(fallite.begin(), fallite.end(), c) == fallite.end())
            fallite.push_back(c);
    };

    // Slenderness limit of the Italian code: 200 for main compressed members,
    // 250 for the others.
    const double lambdaY = betaY_ * L / sez_.iy, lambdaZ = betaZ_ * L / sez_.iz;
    if (limiteSnell_ && std::max(lambdaY, lambdaZ) > (colonna ? 200.0 : 250.0))
        fallita(PontarSnellezza);

    // Buckling data common to every combination.
    double NcrY, NcrZ;
    if (stab_.Tipo == 2 && stab_.ValoreCritico > 0) {
        NcrY = NcrZ = stab_.ValoreCritico * DaN_N;
    } else {
        NcrY = Pi * Pi * E * sez_.Iy / std::pow(betaY_ * L, 2);
        NcrZ = Pi * Pi * E * sez_.Iz / std::pow(betaZ_ * L, 2);
    }
    const double lamY = std::sqrt(sez_.A * fy / NcrY), lamZ = std::sqrt(sez_.A * fy / NcrZ);
    const double chiY = Chi(lamY, AlfaY()), chiZ = Chi(lamZ, AlfaZ());
    const double NbRd = std::min(chiY, chiZ) * sez_.A * fy / gM1;

    int classeMax = 1;
    double rRes = 0, rTag = 0, rStab = 0, rDef = 0, frecciaMax = 0;
    int combRes = 0, sezRes = 0, combStab = 0, combDef = 0;
    bool stabEseguita = false, defEseguita = false;
    double chiLTmin = 1, MbRdMin = 0;

    const double fGer = FattoreGerarchiaColonna();
    for (int c = 0; c < nComb; ++c) {
        const auto& cc = comb_[static_cast<std::size_t>(c)];
        if (CombinazioneUltima(cc.Tipo)) {
            ++numCombUltime_;
            double Ncmax = 0, MyMax = 0, MzMax = 0, MySum = 0, MzSum = 0;
            for (int j = 0; j < nSez; ++j) {
                const auto s = Sollecitazione(j, c, fGer);
                const double Nc = -s.N() * DaN_N;
                const int cl = ClasseSezione(Nc, s.My() * DaNm_Nmm);
                classeMax = std::max(classeMax, cl);
                if (cl == 4) {
                    fallita(PontarClasse4);
                    continue;
                }
                double rt = 0;
                const double r = UtilizzoResistenza(s, cl, rt);
                if (r > rRes)
                    rRes = r, combRes = c + 1, sezRes = j + 1;
                rTag = std::max(rTag, rt);
                // The member's stability: a corner of a box takes each
                // section's moments at their own worst sense, so that the
                // 1.3 mean of a column bent both ways by its modes is not
                // halved by one sense held along it.
                const auto m = SollecitazioneStabilita(j, c, fGer);
                Ncmax = std::max(Ncmax, Nc);
                MyMax = std::max(MyMax, std::abs(m.My() * DaNm_Nmm));
                MzMax = std::max(MzMax, std::abs(m.Mz() * DaNm_Nmm));
                MySum += std::abs(m.My() * DaNm_Nmm);
                MzSum += std::abs(m.Mz() * DaNm_Nmm);
            }
            // Equivalent moments of the Italian code: 1.3 times the mean,
            // between 0.75 and 1 times the largest.
            const double MyEq = std::clamp(1.3 * MySum / nSez, 0.75 * MyMax, MyMax);
            const double MzEq = std::clamp(1.3 * MzSum / nSez, 0.75 * MzMax, MzMax);
            const bool wpl = classeMax <= 2 && metodo_ != 0;
            const double Wy = wpl ? sez_.Wply : sez_.Wely, Wz = wpl ? sez_.Wplz : sez_.Welz;
            double chiLT = 1;
            // A column has no floor to hold its flanges: its bending about y
            // always meets lateral-torsional buckling; a beam's only when the
            // preferences say it is not restrained.
            const bool conLT = (colonna || gen_.Ver_Stab_Fles_Tors) && MyMax > 0;
            if (conLT) {
                const double Llt = betaLT_ * L;
                const double Mcr = Pi * Pi * E * sez_.Iz / (Llt * Llt) *
                                   std::sqrt(sez_.Iw / sez_.Iz + Llt * Llt * G * sez_.It / (Pi * Pi * E * sez_.Iz));
                const double lamLT = std::sqrt(Wy * fy / Mcr);
                const double aLT = sez_.P1.h / sez_.P1.b <= 2 ? 0.34 : 0.49;
                const double phi = 0.5 * (1 + aLT * (lamLT - 0.4) + 0.75 * lamLT * lamLT);
                chiLT = lamLT <= 0.4 ? 1.0
                                     : std::min({1.0, 1.0 / (lamLT * lamLT),
                                                 1.0 / (phi + std::sqrt(phi * phi - 0.75 * lamLT * lamLT))});
                chiLTmin = std::min(chiLTmin, chiLT);
                MbRdMin = chiLTmin * Wy * fy / gM1;
            }
            const bool conN = Ncmax > 0 && (!colonna || gen_.Ver_Stab_Pres_Fles);
            if (conN || conLT) {
                stabEseguita = true;
                // The equivalent moments belong to members in compression; a
                // member in bending alone takes its largest moment against
                // the lateral-torsional buckling resistance.
                const double MyUsa = Ncmax > 0 ? MyEq : MyMax, MzUsa = Ncmax > 0 ? MzEq : MzMax;
                auto g = [&](double k) {
                    const double N = k * Ncmax;
                    const double ay = 1 - N / NcrY, az = 1 - N / NcrZ;
                    if (ay <= 0 || az <= 0)
                        return 2.0;
                    return N / (std::min(chiY, chiZ) * sez_.A * fy / gM1) + k * MyUsa / (chiLT * Wy * fy / gM1 * ay) +
                           k * MzUsa / (Wz * fy / gM1 * az);
                };
                const double r = UtilizzoDaMoltiplicatore(g);
                if (r > rStab)
                    rStab = r, combStab = c + 1;
            }
        } else if (CombinazioneEsercizio(cc.Tipo) && def_.Umax > 0) {
            // Deflection: the combination of the base actions' displacements.
            double d = 0;
            for (std::size_t a = 0; a < MaxColonneDeformata; ++a)
                if (azioni_[a].Attiva)
                    d += cc.Coeff[a] * def_.Spostamenti[a];
            const double freccia = std::max(0.0, std::abs(d) / 10.0 - def_.Controfreccia); // cm × 100 -> mm
            defEseguita = true;
            const double r = freccia / (L / def_.Umax);
            if (r > rDef)
                rDef = r, combDef = c + 1, frecciaMax = freccia;
        }
    }

    if (rRes > 1)
        fallita(rTag > 1 ? PontarTaglio : PontarResistenza);
    if (rStab > 1)
        fallita(PontarStabilita);
    if (rDef > 1)
        fallita(PontarDeformabilita);

    out_.SetBoolean(TPontar_Output::OffResistenzaEseguita, numCombUltime_ > 0);
    out_.Set<uint8_t>(TPontar_Output::OffClasseSezione, static_cast<uint8_t>(classeMax));
    out_.Set<uint8_t>(TPontar_Output::OffCodiceErrore, fallite.empty() ? uint8_t(PontarOk) : fallite.front());
    out_.Set<float>(TPontar_Output::OffRapportoResistenza, static_cast<float>(rRes));
    out_.Set<float>(O::RapportoTaglio, static_cast<float>(rTag));
    out_.Set<int16_t>(O::CombResistenza, static_cast<int16_t>(combRes));
    out_.Set<int16_t>(O::SezResistenza, static_cast<int16_t>(sezRes));
    const double fyd = fy / mat_.GammaM0;
    out_.Set<float>(O::NplRd, static_cast<float>(sez_.A * fyd));
    out_.Set<float>(O::MplyRd, static_cast<float>(sez_.Wply * fyd));
    out_.Set<float>(O::MplzRd, static_cast<float>(sez_.Wplz * fyd));
    out_.Set<float>(O::VplzRd, static_cast<float>(sez_.Avz * fyd / std::sqrt(3.0)));
    out_.SetBoolean(TPontar_Output::OffStabilitaEseguita, stabEseguita);
    out_.Set<float>(O::Chi_y, static_cast<float>(chiY));
    out_.Set<float>(O::Chi_z, static_cast<float>(chiZ));
    out_.Set<float>(O::Chi_LT, static_cast<float>(chiLTmin));
    out_.Set<float>(O::NbRd, static_cast<float>(NbRd));
    out_.Set<float>(O::MbRd, static_cast<float>(MbRdMin));
    out_.Set<float>(O::LambdaY, static_cast<float>(lamY));
    out_.Set<float>(O::LambdaZ, static_cast<float>(lamZ));
    out_.Set<int16_t>(O::CombStabilita, static_cast<int16_t>(combStab));
    out_.Set<float>(TPontar_Output::OffRapportoStabilita, static_cast<float>(rStab));
    out_.SetBoolean(TPontar_Output::OffDeformabilitaEseguita, defEseguita);
    out_.Set<float>(TPontar_Output::OffRapportoDeformabilita, static_cast<float>(rDef));
    out_.Set<float>(O::FrecciaMax, static_cast<float>(frecciaMax));
    out_.Set<int16_t>(O::CombDeformabilita, static_cast<int16_t>(combDef));
    // Capacity design of a dissipative beam: its overstrength Ω = Mpl,Rd /
    // MEd at the worst seismic combination, with the γov of its steel.
    const bool gerarchia = gen_.Gerarchia && !colonna && gen_.Dissipativa;
    out_.SetBoolean(O::Gerarchia, gerarchia);
    if (gerarchia) {
        const double Mpl = sez_.Wply * fy / mat_.GammaM0;
        // MEd of the seismic design situation; a model without one keeps
        // the worst ultimate combination's.
        bool conSismica = false;
        for (int c = 0; c < nComb; ++c)
            conSismica = conSismica || CombinazioneSismica(c);
        double MEd = 0;
        for (int c = 0; c < nComb; ++c)
            if (conSismica ? CombinazioneSismica(c) : CombinazioneUltima(comb_[static_cast<std::size_t>(c)].Tipo))
                for (int j = 0; j < nSez; ++j)
                    MEd = std::max(MEd, static_cast<double>(std::abs(SollecitazioneComb(j, c).My())) * DaNm_Nmm);
        out_.Set<float>(O::GerarchiaValori, static_cast<float>(MEd > 0 ? Mpl / MEd : 0));
        out_.Set<float>(O::GerarchiaValori + 4, static_cast<float>(Mpl / DaNm_Nmm));
        out_.Set<float>(O::GerarchiaValori + 8, static_cast<float>(FattoreSovraresistenzaAcciaio(norma_, fy)));
    }

    // Capacity-design checks of a dissipative frame on its seismic ultimate
    // combinations (NTC 2018 and 2008 §7.5.4.1, §7.5.4.2; EN 1998-1 6.6.2,
    // 6.6.3). The plastic resistances are those of the section at fy / γM0.
    const double NplRd = sez_.A * fyd, MplRd = sez_.Wply * fyd, VplRd = sez_.Avz * fyd / std::sqrt(3.0);
    const bool travePlastica = gerarchia;
    const bool colonnaTelaio = colonna && gen_.Gerarchia && gen_.GerarchiaTravi[0] > 0 && gen_.GerarchiaTravi[2] > 0;
    if (travePlastica || colonnaTelaio) {
        bool eseguita = false;
        double rM = 0, rN = 0, rV = 0, VEdMax = 0;
        int combG = 0;
        // A beam's shear from the gravity loads of the seismic combination:
        // its seismic actions left out. Where every action is seismic
        // (combination envelopes) the whole shear stands for it, on the safe
        // side.
        bool nonSismica = false;
        for (const auto& a : azioni_)
            nonSismica = nonSismica || (a.Attiva && !a.Sismica);
        const double VEdM = 2 * MplRd / L;
        for (int c = 0; c < nComb; ++c) {
            if (!CombinazioneSismica(c))
                continue;
            eseguita = true;
            for (int j = 0; j < nSez; ++j) {
                const auto s = Sollecitazione(j, c, fGer);
                double VEd;
                if (travePlastica) {
                    rM = std::max(rM, std::abs(s.My() * DaNm_Nmm) / MplRd);
                    rN = std::max(rN, std::abs(s.N() * DaN_N) / (0.15 * NplRd));
                    const double VG = nonSismica ? std::abs(SollecitazioneComb(j, c, [&](int a) {
                                                       return azioni_[static_cast<std::size_t>(a)].Sismica ? 0.0 : 1.0;
                                                   }).Vz() * DaN_N)
                                                 : std::abs(s.Vz() * DaN_N);
                    VEd = VG + VEdM;
                } else {
                    VEd = std::abs(s.Vz() * DaN_N);
                }
                const double r = VEd / (0.5 * VplRd);
                if (r > rV || combG == 0)
                    rV = std::max(rV, r), VEdMax = VEd, combG = c + 1;
            }
        }
        if (eseguita) {
            out_.Set<uint8_t>(O::GerarchiaVerificheEseguite, travePlastica ? 1 : 2);
            out_.Set<float>(O::RapportoGerarchiaMomento, static_cast<float>(rM));
            out_.Set<float>(O::RapportoGerarchiaAssiale, static_cast<float>(rN));
            out_.Set<float>(O::RapportoGerarchiaTaglio, static_cast<float>(rV));
            out_.Set<float>(O::TaglioGerarchia, static_cast<float>(VEdMax));
            out_.Set<float>(O::TaglioGerarchiaMomenti, static_cast<float>(travePlastica ? VEdM : 0.0));
            out_.Set<int16_t>(O::CombGerarchia, static_cast<int16_t>(combG));
            if (std::max({rM, rN, rV}) > 1)
                fallita(travePlastica ? PontarGerarchiaTrave : PontarGerarchiaTaglioColonna);
        }
    }
    const uint8_t nonApplicata = GerarchiaColonnaNonApplicabile() ? PontarGerarchiaNonApplicata
                                 : GerarchiaColonnaSenzaTravi()     ? PontarGerarchiaTraviMancanti
                                                                    : 0;
    if (nonApplicata != 0) {
        out_.SetBoolean(O::GerarchiaNonApplicata, true);
        fallite.insert(fallite.begin(), nonApplicata);
        out_.Set<uint8_t>(TPontar_Output::OffCodiceErrore, nonApplicata);
    } else if (!fallite.empty()) {
        out_.Set<uint8_t>(TPontar_Output::OffCodiceErrore, fallite.front());
    }
    out_.SetNumVerificheFallite(static_cast<int32_t>(fallite.size()));

    auto cella = [&](int i, double v, bool fatto) {
        if (fatto)
            ovrum_.SetCella(i, {static_cast<float>(v), static_cast<float>(v), 1});
    };
    cella(0, rRes, numCombUltime_ > 0);
    cella(1, rStab, stabEseguita);
    cella(2, rDef, defEseguita);
    cella(3, classeMax, true);
}

} // namespace quarnet
