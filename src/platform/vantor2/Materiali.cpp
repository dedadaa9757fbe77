#include "platform/vantor2/Materiali.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/vantor2/ArchivioBinario.h"

namespace vantor2 {

std::string TMaterAcciaioArmature::TipoDaNorm(vantor::TNormativa normativa) const
{
    if (normativa >= vantor::TNormativa::DM2008)
        return Nome.empty() ? "B450C" : Nome;
    return Nome.empty() ? "FeB44k" : Nome;
}

namespace {

// A strength in MPa as a grade name writes it: whole, else to 0.01 MPa
// without trailing zeros ("25", "16.67", "20.8").
std::string MPaNome(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string t = b;
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t;
}

} // namespace

std::string TMaterCls::TipoDaNorm(vantor::TNormativa normativa) const
{
    // Codes from 2008 on name a concrete by its cylinder and cube strengths
    // (MPa); the older ones by Rck in daN/cm². A surveyed concrete keeps its
    // decimals: rounding 16.67 up to "C17" would print a strength the
    // concrete does not have.
    if (normativa >= vantor::TNormativa::Eurocodici)
        return "C" + MPaNome(fck / 10.0) + "/" + MPaNome(Rck / 10.0);
    return "Rck " + std::to_string(Rck);
}

double FctmDaFck(double fck_MPa)
{
    if (fck_MPa > 50)
        return 2.12 * std::log(1.0 + (fck_MPa + 8.0) / 10.0);
    return 0.30 * std::pow(std::max(fck_MPa, 0.0), 2.0 / 3.0);
}

TMaterCls MaterClsDaClasse(double fck_MPa, double Rck_MPa)
{
    // EN 1992-1-1 table 3.1 / NTC 2018 §11.2.10: fcm = fck + 8, Ecm =
    // 22000·(fcm/10)^0.3 MPa; fctm = 0.30·fck^(2/3) up to C50/60 and
    // 2.12·ln(1 + fcm/10) above; fctk,0.05 = 0.7·fctm; γc = 1.5, αcc = 0.85;
    // ν = 0.2, G = E/2.4. The parabola-rectangle strains εc2 and εcu2 are
    // 2 and 3.5 ‰ up to C50/60 and fall with fck above. A surveyed
    // strength may carry decimals: the record keeps Rck as a whole number of
    // daN/cm² (0.1 MPa), the name what it keeps.
    TMaterCls m;
    m.Rck = static_cast<int32_t>(std::lround(Rck_MPa * 10.0));
    m.Nome = "C" + MPaNome(fck_MPa) + "/" + MPaNome(m.Rck / 10.0);
    m.fck = static_cast<float>(fck_MPa * 10);
    const double fck = fck_MPa;
    const double fcm = fck + 8.0;
    const double EcMPa = 22000.0 * std::pow(fcm / 10.0, 0.3);
    m.Ec = static_cast<float>(std::round(EcMPa) * 10.0);
    const bool altaResistenza = fck_MPa > 50;
    const double fctmMPa = FctmDaFck(fck);
    m.fctm = static_cast<float>(fctmMPa * 10.0);
    m.fctk005 = static_cast<float>(0.7 * fctmMPa * 10.0);
    m.GammaMc = 1.5f;
    m.AlfaCC = 0.85f;
    m.fcd = static_cast<float>(0.85 * fck_MPa * 10.0 / 1.5);
    // Both strains are kept to 0.01‰, as the tables give them: the two
    // formulas meet at C90/105 (2.6‰) only within rounding, and εc2 must
    // not pass εcu there, where the section checks refuse the concrete.
    if (altaResistenza) {
        const double f = std::min(fck, 90.0);
        const double c2 = std::round(100.0 * (2.0 + 0.085 * std::pow(f - 50.0, 0.53))) / 100.0;
        const double cu = std::round(100.0 * (2.6 + 35.0 * std::pow((90.0 - f) / 100.0, 4.0))) / 100.0;
        m.epsC2 = static_cast<float>(std::min(c2, cu));
        m.epsCu = static_cast<float>(cu);
    } else {
        m.epsC2 = 2.0f;
        m.epsCu = 3.5f;
    }
    m.EctSuEc = 1.0f;
    m.Poisson = 0.2f;
    m.G = static_cast<float>(m.Ec / 2.4);
    m.PesoSpecifico = 2500.0f; // reinforced concrete, NTC 2018 table 3.1.I
    m.AlfaT = 1.0e-5f;
    return m;
}

TMaterAcciaioArmature AcciaioB450C()
{
    // NTC 2018 §11.3.2.1: fyk 450 MPa, ftk 540 MPa, Es 210000 MPa, γs 1.15,
    // εuk ≥ 7.5 %.
    TMaterAcciaioArmature a;
    a.Nome = "B450C";
    a.fyk = 4500.0f;
    a.ftk = 5400.0f;
    a.Es = 2100000.0f;
    a.GammaS = 1.15f;
    a.epsUk = 75.0f;
    a.PesoSpecifico = 7850.0f;
    return a;
}

TMaterFrp MaterFrpDefault(int numero)
{
    // Class names give Ef (GPa) and ffk (MPa) of the system; εfk = ffk/Ef.
    // ηa for exterior exposure as CNR-DT 200 R1/2013 §3.5.1 tabulates it
    // (carbon/epoxy 0.85, glass/epoxy 0.65); γf 1.10 at rupture and γf,d
    // 1.20 for debonding, its partial factors of the materials.
    struct Classe {
        const char* nome;
        uint8_t fibra;
        float Ef, ffk, etaA, peso;
    };
    static const Classe classi[] = {
        {"CFRP 210C", 3, 210.0f, 2700.0f, 0.85f, 1.8f},
        {"CFRP 350/1750C", 2, 350.0f, 1750.0f, 0.85f, 1.9f},
        {"GFRP 60G", 0, 60.0f, 1300.0f, 0.65f, 2.6f},
    };
    TMaterFrp f;
    if (numero < 1 || numero > static_cast<int>(std::size(classi)))
        return f;
    const Classe& c = classi[numero - 1];
    f.Nome = c.nome;
    f.TipoFibra = c.fibra;
    f.TipoApplicazione = 0;
    f.TipoEsposizione = 1;
    f.Ef = c.Ef;
    f.Efd = c.Ef;
    f.EpsFk = c.ffk / c.Ef;
    f.EtaA = c.etaA;
    f.GammaF = 1.10f;
    f.GammaFd = 1.20f;
    f.ffd = f.ffdCalcolata();
    f.PesoSpecifico = c.peso;
    f.Sistema = SistemaFrpImpregnatoInSitu;
    return f;
}

std::string ControllaMaterFrp(const TMaterFrp& f, int numero)
{
    const std::string m = " del materiale FRP " + std::to_string(numero);
    auto vuoto = [](const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; };
    if (vuoto(f.Nome))
        return "Il nome" + m + " non può essere vuoto";
    if (f.Nome.size() > 30)
        return "Il nome" + m + " può avere al massimo 30 caratteri";
    if (f.TipoFibra >= DescrTipoFibraFrp.size() || f.TipoApplicazione >= DescrTipoApplicazioneFrp.size() ||
        f.TipoEsposizione >= DescrTipoEsposizioneFrp.size())
        return "Il tipo di fibra, di applicazione o di esposizione" + m + " non è valido";
    if (f.Sistema >= DescrSistemaFrp.size())
        return "Il sistema di rinforzo" + m + " non è valido";
    if (!(f.Ef > 0) || f.Ef > 1000)
        return "Il modulo elastico Ef" + m + " deve essere maggiore di zero e non superare 1000 GPa";
    if (!(f.Efd > 0) || f.Efd > 1000)
        return "Il modulo di progetto Efd" + m + " deve essere maggiore di zero e non superare 1000 GPa";
    if (!(f.EpsFk > 0) || f.EpsFk > 100)
        return "La deformazione caratteristica a rottura εfk" + m + " deve essere maggiore di zero e non superare 100 ‰";
    if (!(f.EtaA > 0) || f.EtaA > 1)
        return "Il fattore di conversione ambientale ηa" + m + " deve essere maggiore di zero e non superare 1";
    if (!(f.GammaF >= 1) || f.GammaF > 10)
        return "Il coefficiente parziale γf" + m + " deve essere compreso tra 1 e 10";
    if (!(f.GammaFd >= 1) || f.GammaFd > 10)
        return "Il coefficiente parziale γf,d" + m + " deve essere compreso tra 1 e 10";
    if (!(f.ffd > 0))
        return "La resistenza di progetto ffd" + m + " deve essere maggiore di zero";
    if (f.ffd > f.ffk() * 1.0001f)
        return "La resistenza di progetto ffd" + m + " non può superare quella caratteristica Ef·εfk";
    if (!(f.PesoSpecifico >= 0) || f.PesoSpecifico > 20)
        return "Il peso specifico" + m + " deve essere compreso tra 0 e 20 g/cm³";
    return {};
}

const std::array<const char*, 5> DescrTipoFibraFrp = {"Vetro E", "Vetro S", "Carbonio (alto modulo)",
                                                      "Carbonio (alta resistenza)", "Arammidiche"};
const std::array<const char*, 2> DescrTipoApplicazioneFrp = {"Tipo A", "Tipo B"};
const std::array<const char*, 3> DescrTipoEsposizioneFrp = {"Interna", "Esterna", "Ambiente aggressivo"};
const std::array<const char*, 8> DescrTipoMalta = {"non indicata", "M 2.5", "M 5",  "M 8",
                                                   "M 10",         "M 12",  "M 15", "M 20"};

std::string descrTipoMalta(uint8_t tipo)
{
    return DescrTipoMalta[tipo < DescrTipoMalta.size() ? tipo : MaltaNonIndicata];
}

const std::array<const char*, 3> DescrSistemaFrp = {"Impregnato in situ", "Preformato (lamine pultruse)",
                                                    "Non indicato (preso come preformato)"};

const std::array<const char*, 3> DescrTipoAcciaioArmatureNTC = {"B450C", "B450A", "Utente"};
const std::array<const char*, 5> DescrTipoAcciaioArmature = {"FeB22k", "FeB32k", "FeB38k", "FeB44k", "Utente"};

namespace {

template <std::size_t N>
int IndiceNome(const std::array<const char*, N>& tabella, const std::string& nome)
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (nome == tabella[i])
            return static_cast<int>(i);
    return static_cast<int>(N) - 1;
}

} // namespace

int GradoAcciaioArmatureNTC(const TMaterAcciaioArmature& a) { return IndiceNome(DescrTipoAcciaioArmatureNTC, a.Nome); }
int GradoAcciaioArmature(const TMaterAcciaioArmature& a) { return IndiceNome(DescrTipoAcciaioArmature, a.Nome); }

bool AcciaioArmatureUtente(const TMaterAcciaioArmature& a)
{
    return GradoAcciaioArmatureNTC(a) == static_cast<int>(DescrTipoAcciaioArmatureNTC.size()) - 1 &&
           GradoAcciaioArmature(a) == static_cast<int>(DescrTipoAcciaioArmature.size()) - 1;
}

const std::array<const char*, 6> DescrTipoAcciaioCarpenterie = {"Fe 360", "Fe 430", "Fe 510", "S420", "S450", "Utente"};

std::array<std::string, 2> DescrTipoAcciaioCarpenterieEC(int grado)
{
    // NTC 2018 Tab. 11.3.IX: the products of UNI EN 10025-2 and, for S420,
    // the normalised and thermomechanical steels of parts 3 and 4.
    switch (grado) {
    case 0: return {"UNI EN 10025-2", "S235"};
    case 1: return {"UNI EN 10025-2", "S275"};
    case 2: return {"UNI EN 10025-2", "S355"};
    case 3: return {"UNI EN 10025-3/4", "S420"};
    case 4: return {"UNI EN 10025-2", "S450"};
    default: return {"-", "-"};
    }
}

// Circolare 2019 (n. 7/2019) Tab. C8.5.I, the ranges of τ0 and fv0.
const std::array<TTipoMuraturaEsistente, 9> DescrTipoMuraturaEsistente = {{
    {"Non indicata", 0, 0, 0, 0},
    {"Muratura in pietrame disordinata", 0.018f, 0.032f, 0, 0},
    {"Muratura a conci sbozzati", 0.035f, 0.051f, 0, 0},
    {"Muratura in pietre a spacco con buona tessitura", 0.056f, 0.074f, 0, 0},
    {"Muratura irregolare di pietra tenera", 0.028f, 0.042f, 0, 0},
    {"Muratura a conci regolari di pietra tenera", 0.04f, 0.08f, 0.10f, 0.19f},
    {"Muratura a blocchi lapidei squadrati", 0.09f, 0.12f, 0.18f, 0.28f},
    {"Muratura in mattoni pieni e malta di calce", 0.05f, 0.13f, 0.13f, 0.27f},
    {"Muratura in mattoni semipieni con malta cementizia", 0.08f, 0.17f, 0.20f, 0.36f},
}};

namespace {

double RapportoMedioTau0Fv0(const TTipoMuraturaEsistente& t)
{
    const double fv0 = 0.5 * (static_cast<double>(t.Fv0Min) + t.Fv0Max);
    return fv0 > 0 ? 0.5 * (static_cast<double>(t.Tau0Min) + t.Tau0Max) / fv0 : 0.0;
}

} // namespace

double RapportoTau0Fv0Muratura(uint8_t tipo)
{
    if (tipo > 0 && tipo < DescrTipoMuraturaEsistente.size()) {
        const double r = RapportoMedioTau0Fv0(DescrTipoMuraturaEsistente[tipo]);
        if (r > 0)
            return r;
    }
    double minimo = 0;
    for (const auto& t : DescrTipoMuraturaEsistente) {
        const double r = RapportoMedioTau0Fv0(t);
        if (r > 0 && (minimo == 0 || r < minimo))
            minimo = r;
    }
    return minimo;
}

TEditorMaterialiDialog::TEditorMaterialiDialog() { Clear(); }

void TEditorMaterialiDialog::Clear()
{
    cls_.fill({});
    arm_.fill({});
    carp_.fill({});
    legno_.fill({});
    muratura_.fill({});
    classiLegno_.fill({});
    taglioMur_.fill({});
    clsEsistente_.fill({});
    armEsistente_.fill({});
    carpEsistente_.fill({});
    legnoEsistente_.fill({});
    for (int i = 1; i <= NumMaterialiPerTipo; ++i)
        frp_[i] = MaterFrpDefault(i);
}

TMaterGenerico& TEditorMaterialiDialog::Generico(TTipoMateriale t, int n)
{
    switch (t) {
    case TTipoMateriale::AcciaioCarpenteria: return carp_[n];
    case TTipoMateriale::Legno: return legno_[n];
    case TTipoMateriale::Muratura: return muratura_[n];
    default: throw vantor::ERangeError("tipo di materiale " + std::to_string(static_cast<int>(t)));
    }
}

const TMaterGenerico& TEditorMaterialiDialog::Generico(TTipoMateriale t, int n) const
{
    return const_cast<TEditorMaterialiDialog*>(this)->Generico(t, n);
}

std::string TEditorMaterialiDialog::getNomeMateriale(TTipoMateriale t, int n) const
{
    switch (t) {
    case TTipoMateriale::Cls: return cls_[n].Nome;
    case TTipoMateriale::AcciaioArmature: return arm_[n].Nome;
    case TTipoMateriale::Frp: return frp_[n].Nome;
    default: return Generico(t, n).Nome;
    }
}

int TEditorMaterialiDialog::getIndiceMateriale(TTipoMateriale t, const std::string& nome) const
{
    for (int i = 1; i <= NumMaterialiPerTipo; ++i)
        if (!nome.empty() && getNomeMateriale(t, i) == nome)
            return i;
    return 0;
}

std::vector<std::string> TEditorMaterialiDialog::caricaListaNomiMateriali(TTipoMateriale t) const
{
    std::vector<std::string> r;
    for (int i = 1; i <= NumMaterialiPerTipo; ++i)
        r.push_back(getNomeMateriale(t, i));
    return r;
}

void TEditorMaterialiDialog::salvaStream(vantor::TFlusso& f) const
{
    TArchivioScrivi a(f, 1);
    a(cls_); a(arm_); a(carp_); a(legno_); a(muratura_);
}

void TEditorMaterialiDialog::leggeStream(vantor::TFlusso& f)
{
    TEditorMaterialiDialog nuovo;
    TArchivioLeggi a(f, 1);
    a(nuovo.cls_); a(nuovo.arm_); a(nuovo.carp_); a(nuovo.legno_); a(nuovo.muratura_);
    // The FRP table, the masonries' shear strengths and the existing
    // materials' flags have sections of their own and are not in this
    // stream.
    nuovo.frp_ = frp_;
    nuovo.taglioMur_ = taglioMur_;
    nuovo.clsEsistente_ = clsEsistente_;
    nuovo.armEsistente_ = armEsistente_;
    nuovo.carpEsistente_ = carpEsistente_;
    nuovo.legnoEsistente_ = legnoEsistente_;
    *this = std::move(nuovo);
}

namespace {
// 2: each FRP says how its system is made (wet lay-up or preformed).
constexpr int32_t VersioneFrp = 2;
// 2: each masonry keeps its mortar class.
constexpr int32_t VersioneTaglioMuratura = 2;
// 2: FC and the tests' mean strength; 3: the structural steels and the
// timbers have their records too.
constexpr int32_t VersioneEsistenti = 3;
} // namespace

bool MaterialePuoEssereEsistente(TTipoMateriale t)
{
    return t == TTipoMateriale::Cls || t == TTipoMateriale::AcciaioArmature ||
           t == TTipoMateriale::AcciaioCarpenteria || t == TTipoMateriale::Legno;
}

TEditorMaterialiDialog::TTabellaEsistenti* TEditorMaterialiDialog::TabellaEsistenti(TTipoMateriale t)
{
    switch (t) {
    case TTipoMateriale::Cls: return &clsEsistente_;
    case TTipoMateriale::AcciaioArmature: return &armEsistente_;
    case TTipoMateriale::AcciaioCarpenteria: return &carpEsistente_;
    case TTipoMateriale::Legno: return &legnoEsistente_;
    default: return nullptr;
    }
}

bool TEditorMaterialiDialog::Esistente(TTipoMateriale t, int n) const
{
    return MaterialeEsistente(t, n).Esistente;
}

namespace {
const char* const SoloMaterialiEsistenti =
    "solo calcestruzzi, acciai per armature, acciai da carpenteria e legni possono essere materiali esistenti";
} // namespace

void TEditorMaterialiDialog::setEsistente(TTipoMateriale t, int n, bool esistente)
{
    auto* tab = TabellaEsistenti(t);
    if (tab == nullptr)
        throw vantor::ERangeError(SoloMaterialiEsistenti);
    (*tab)[n].Esistente = esistente;
}

std::string ControllaMaterialeEsistente(const TMaterialeEsistente& e)
{
    if (!(e.FC >= FCMinimo && e.FC <= FCMassimo))
        return "Il fattore di confidenza FC deve essere compreso fra 1 e 2";
    if (!(e.fm >= 0) || !std::isfinite(e.fm))
        return "La resistenza media da prove non può essere negativa";
    return {};
}

TMaterialeEsistente TEditorMaterialiDialog::MaterialeEsistente(TTipoMateriale t, int n) const
{
    if (n < 1 || n > NumMaterialiPerTipo)
        return {};
    const auto* tab = const_cast<TEditorMaterialiDialog*>(this)->TabellaEsistenti(t);
    return tab != nullptr ? (*tab)[n] : TMaterialeEsistente{};
}

void TEditorMaterialiDialog::setMaterialeEsistente(TTipoMateriale t, int n, const TMaterialeEsistente& e)
{
    const std::string errore = ControllaMaterialeEsistente(e);
    if (!errore.empty())
        throw vantor::ERangeError(errore);
    auto* tab = TabellaEsistenti(t);
    if (tab == nullptr)
        throw vantor::ERangeError(SoloMaterialiEsistenti);
    (*tab)[n] = e;
}

bool TEditorMaterialiDialog::CAEsistente(int cls, std::initializer_list<int> acciai) const
{
    if (Esistente(TTipoMateriale::Cls, cls))
        return true;
    for (const int a : acciai)
        if (Esistente(TTipoMateriale::AcciaioArmature, a))
            return true;
    return false;
}

void TEditorMaterialiDialog::salvaStreamEsistenti(vantor::TFlusso& f) const
{
    TArchivioScrivi a(f, VersioneEsistenti);
    a(VersioneEsistenti);
    a(clsEsistente_);
    a(armEsistente_);
    a(carpEsistente_);
    a(legnoEsistente_);
}

void TEditorMaterialiDialog::leggeStreamEsistenti(vantor::TFlusso& f)
{
    TArchivioLeggi a(f, VersioneEsistenti);
    int32_t versione = 0;
    a(versione);
    if (versione < 1 || versione > VersioneEsistenti)
        throw vantor::EVersioneFile("I materiali esistenti del modello sono stati salvati da una versione più recente "
                                    "del programma: aggiornare il programma per aprirlo");
    // The records' layout is the one of the version read: a first-version
    // file holds the flags alone, and its materials keep FC = 1, fm = 0;
    // a file before the third holds no structural steel or timber, which
    // stay new with their strengths as entered.
    TArchivioLeggi r(f, versione);
    TTabellaEsistenti cls{}, arm{}, carp{}, legno{};
    r(cls);
    r(arm);
    if (versione >= 3) {
        r(carp);
        r(legno);
    }
    for (const auto* t : {&cls, &arm, &carp, &legno})
        for (const auto& e : *t)
            if (!ControllaMaterialeEsistente(e).empty())
                throw vantor::EFileDanneggiato("Materiali esistenti danneggiati nel modello");
    clsEsistente_ = cls;
    armEsistente_ = arm;
    carpEsistente_ = carp;
    legnoEsistente_ = legno;
}

void TEditorMaterialiDialog::salvaStreamTaglioMuratura(vantor::TFlusso& f) const
{
    TArchivioScrivi a(f, VersioneTaglioMuratura);
    a(VersioneTaglioMuratura);
    a(taglioMur_);
}

void TEditorMaterialiDialog::leggeStreamTaglioMuratura(vantor::TFlusso& f)
{
    TArchivioLeggi a(f, VersioneTaglioMuratura);
    int32_t versione = 0;
    a(versione);
    if (versione < 1 || versione > VersioneTaglioMuratura)
        throw vantor::EVersioneFile("Le resistenze a taglio delle murature del modello sono state salvate da una "
                                    "versione più recente del programma: aggiornare il programma per aprirlo");
    // The records' layout is the one of the version read: a first-version
    // file's masonries state no mortar.
    TArchivioLeggi r(f, versione);
    auto letti = taglioMur_;
    for (auto& t : letti)
        t.Malta = MaltaNonIndicata;
    r(letti);
    for (const auto& t : letti)
        if (t.TipoEsistente >= DescrTipoMuraturaEsistente.size() || !(t.Tau0 >= 0) || !std::isfinite(t.Tau0) ||
            t.Malta >= DescrTipoMalta.size())
            throw vantor::EFileDanneggiato("Resistenze a taglio o malte delle murature danneggiate nel modello");
    taglioMur_ = std::move(letti);
}

std::vector<std::string> TEditorMaterialiDialog::Tau0DaFv0ArchivioPrecedente()
{
    std::vector<std::string> r;
    for (int n = 1; n <= NumMaterialiPerTipo; ++n) {
        const auto& g = muratura_[n];
        auto& t = taglioMur_[n];
        t = {};
        if (!(g.fk2 > 0))
            continue;
        const double k = RapportoTau0Fv0Muratura(t.TipoEsistente);
        t.Tau0 = static_cast<float>(k * g.fk2);
        t.Tau0DaRapporto = true;
        char riga[400];
        std::snprintf(riga, sizeof riga,
                      "Muratura %d \"%s\": il file riporta una sola resistenza a taglio, letta come fv0 = %.3f "
                      "daN/cm² (taglio per scorrimento); τ0 = %.3f daN/cm² (fessurazione diagonale) ricavato col "
                      "rapporto τ0/fv0 = %.3f della Tab. C8.5.I della Circolare 2019 (il minore della tabella, "
                      "tipologia non indicata): controllare i due valori",
                      n, g.Nome.c_str(), static_cast<double>(g.fk2), static_cast<double>(t.Tau0), k);
        r.emplace_back(riga);
    }
    return r;
}

void TEditorMaterialiDialog::salvaStreamFrp(vantor::TFlusso& f) const
{
    TArchivioScrivi a(f, VersioneFrp);
    a(VersioneFrp);
    a(frp_);
}

std::vector<std::string> TEditorMaterialiDialog::leggeStreamFrp(vantor::TFlusso& f)
{
    TArchivioLeggi a(f, VersioneFrp);
    int32_t versione = 0;
    a(versione);
    if (versione < 1 || versione > VersioneFrp)
        throw vantor::EVersioneFile("I materiali FRP del modello sono stati salvati da una versione più recente del "
                                    "programma: aggiornare il programma per aprirlo");
    // The records' layout is the one of the version read.
    TArchivioLeggi r(f, versione);
    auto letti = frp_;
    for (auto& x : letti)
        x.Sistema = SistemaFrpNonIndicato;
    r(letti);
    for (auto& x : letti)
        if (x.Sistema >= DescrSistemaFrp.size())
            throw vantor::EFileDanneggiato("Materiali FRP danneggiati nel modello");
    if (versione < 2) {
        // A file of the first layout does not say how its systems are
        // made: each stays "not stated", which the checks take as the
        // weaker bond, but for a material that is still one of the classes
        // a new model starts with, whose name and values say it is a
        // system impregnated in place.
        for (auto& x : letti)
            for (int k = 1; k <= NumMaterialiPerTipo; ++k) {
                TMaterFrp d = MaterFrpDefault(k);
                if (d.Nome.empty())
                    break;
                d.Usato = x.Usato;
                d.Sistema = x.Sistema;
                if (x == d) {
                    x.Sistema = SistemaFrpImpregnatoInSitu;
                    break;
                }
            }
    }
    std::vector<std::string> avvisi;
    if (versione < 2)
        for (int n = 1; n <= NumMaterialiPerTipo; ++n) {
            const auto& x = letti[n];
            if (x.Sistema != SistemaFrpNonIndicato || x.Nome.find_first_not_of(" \t") == std::string::npos)
                continue;
            avvisi.push_back("Materiale FRP " + std::to_string(n) + " \"" + x.Nome +
                             "\": il file non indica il sistema di rinforzo (impregnato in situ o preformato); le "
                             "verifiche lo considerano preformato (kG = 0.023 mm, la resistenza alla delaminazione "
                             "minore): indicarlo in \"Sistema di rinforzo\"");
        }
    frp_ = std::move(letti);
    return avvisi;
}

} // namespace vantor2
