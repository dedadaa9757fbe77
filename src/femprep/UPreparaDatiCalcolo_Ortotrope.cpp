// Layered orthotropic shell sections of timber walls and cross-laminated
// panels.
#include <cstddef>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

namespace {

// Poisson's ratio of the layers in the plane of the panel.
constexpr double NuLamelle = 0.035;
// Transverse modulus of a timber class from its longitudinal mean modulus
// (the ratio the strength-class tables of softwoods keep).
constexpr double RapportoE0E90 = 30.0;

// Orthotropic material of a timber class; 0 when the class does not exist.
int32_t MaterialeDiClasse(const vantor2::TEditorMaterialiDialog& materiali, int classe,
                          std::vector<int32_t>& materialeDiClasse, corlin::TSefInput& sef)
{
    if (classe < 1 || classe > vantor2::NumMaterialiPerTipo)
        return 0;
    if (materialeDiClasse.size() <= static_cast<std::size_t>(classe))
        materialeDiClasse.resize(static_cast<std::size_t>(classe) + 1, 0);
    int32_t& indice = materialeDiClasse[static_cast<std::size_t>(classe)];
    if (indice > 0)
        return indice;
    const vantor2::TMaterGenerico& l = materiali.Generico(vantor2::TTipoMateriale::Legno, classe);
    const double G = l.G;
    // The model's timber classes carry no thermal expansion coefficient.
    const double alfa = 0.0;
    const corlin::TSefMatOrto mat{l.E, l.E / RapportoE0E90, NuLamelle, G, G / 10.0, G / 10.0,
                                  l.PesoSpecifico / 1'000'000.0, alfa, alfa};
    if (sef.MatOrto.empty())
        sef.MatOrto.resize(1);
    sef.MatOrto.push_back(mat);
    indice = static_cast<int32_t>(sef.MatOrto.size()) - 1;
    return indice;
}

bool XlamSimmetrico(const vantor2::TTipoMuraturaArmata& t)
{
    const int n = t.Get_Xlam_NumStrati();
    if (n < 1 || n % 2 == 0)
        return false;
    for (int i = 1; i <= n; ++i) {
        const int j = n + 1 - i;
        if (confrS(t.Get_Xlam_Lam_Spess(i), t.Get_Xlam_Lam_Spess(j), 3) != 0 ||
            confrS(t.Get_Xlam_Lam_Angolo(i), t.Get_Xlam_Lam_Angolo(j), 3) != 0)
            return false;
    }
    return true;
}

} // namespace

int SezioneOrtotropaParete(const vantor2::TTipiMuraturaArmata& tipi, const vantor2::TEditorMaterialiDialog& materiali,
                           int typeNumber, TVetInfoPiastraOriginale& sectionsSeen, float spessore,
                           std::vector<int32_t>& materialeDiClasse, corlin::TSefInput& sef)
{
    if (typeNumber < 1)
        return 0;
    for (std::size_t i = 0; i < sectionsSeen.size(); ++i)
        if (sectionsSeen[i].num == typeNumber && confrS(sectionsSeen[i].spessore, spessore, 1) == 0)
            return static_cast<int>(i);
    if (typeNumber > tipi.numTipi())
        return SezioneOrtotropaNonValida;
    const vantor2::TTipoMuraturaArmata& t = tipi.get_tipo(typeNumber);
    // Only the timber kinds are layered. A block-formwork type is a concrete
    // wall for the solver, a reinforced-masonry type a masonry one: a plate
    // of the wall's own material and thickness (the bars of reinforced
    // masonry add no stiffness of their own to the uncracked wall).
    if (t.Tipo != 4 && t.Tipo != 5)
        return 0;
    if (sef.SezLamOrto.empty())
        sef.SezLamOrto.resize(1);
    if (sef.MatOrto.empty())
        sef.MatOrto.resize(1);

    std::vector<corlin::TSefSezLamOrto> strati;
    if (t.Tipo == 5) {
        if (!XlamSimmetrico(t))
            return SezioneOrtotropaNonValida;
        double totale = 0;
        for (int i = 1; i <= t.Get_Xlam_NumStrati(); ++i)
            totale += t.Get_Xlam_Lam_Spess(i);
        // Validate every layer before a material is made, so that a refused
        // type leaves the solver input as it was.
        for (int i = 1; i <= t.Get_Xlam_NumStrati(); ++i) {
            const int classe = t.Get_Xlam_Lam_NumMat(i);
            if (classe < 1 || classe > vantor2::NumMaterialiPerTipo || !(t.Get_Xlam_Lam_Spess(i) > 0))
                return SezioneOrtotropaNonValida;
        }
        double z = totale / 20.0; // mm thickness to the half in cm
        for (int i = 1; i <= t.Get_Xlam_NumStrati(); ++i) {
            corlin::TSefSezLamOrto s;
            s.ZSup = z;
            s.ZInf = z - t.Get_Xlam_Lam_Spess(i) / 10.0;
            s.Angolo = t.Get_Xlam_Lam_Angolo(i);
            s.Materiale = MaterialeDiClasse(materiali, t.Get_Xlam_Lam_NumMat(i), materialeDiClasse, sef);
            z = s.ZInf;
            strati.push_back(s);
        }
    } else if (t.Tipo == 4) {
        corlin::TSefMatOrto mat{};
        for (int i = 1; i <= 9; ++i)
            mat[static_cast<std::size_t>(i - 1)] = t.Ortotropo[i];
        mat[6] /= 1'000'000.0;
        sef.MatOrto.push_back(mat);
        corlin::TSefSezLamOrto s;
        s.ZSup = spessore / 2.0;
        s.ZInf = -spessore / 2.0;
        s.Angolo = 0;
        s.Materiale = static_cast<int32_t>(sef.MatOrto.size()) - 1;
        strati.push_back(s);
    } else {
        return SezioneOrtotropaNonValida;
    }
    const int indice = static_cast<int>(sef.SezLamOrto.size());
    sef.SezLamOrto.push_back(std::move(strati));
    if (sectionsSeen.empty())
        sectionsSeen.push_back({});
    sectionsSeen.push_back({typeNumber, spessore});
    return indice;
}

} // namespace femprep
