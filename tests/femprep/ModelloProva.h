#pragma once
// Small concrete building models for the preparation tests: material 1 is
// C25/30, section 1 a 30x30 column, section 2 a 30 cm wide beam, storeys of
// 300 cm on the given grid lines.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace femprep_prova {

inline vantor2::TSezione Rettangolo(const std::string& nome, float b, float h)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = nome;
    s.NumMateriale = 1;
    s.D[1] = b;
    s.D[2] = h;
    return s;
}

struct TelaioProva {
    nubrel::TInputMovra m;
    int pil = 0, tra = 0;
    explicit TelaioProva(int piani, const std::vector<std::pair<float, float>>& fili = {}, float hTrave = 50)
    {
        m.nuovoFile(false);
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
        pil = m.AggiungiTipologia(Rettangolo("P30x30", 30, 30));
        const int h = static_cast<int>(hTrave);
        tra = m.AggiungiTipologia(Rettangolo("T30x" + std::to_string(h), 30, hTrave));
        for (int p = 1; p <= piani; ++p)
            m.ImpostaPiano(p, "Piano " + std::to_string(p), 300);
        for (const auto& [x, y] : fili)
            m.AggiungiFiloFisso(x, y);
    }
    void Incastra(int filo) { m.GestioneNodi.setVincoliEsterni(0, filo, 63); }
};

// Walls alone meshed into a fresh solver input: conditions 1 (permanent)
// and, with `posQ`, 2 (variable).
struct SoloMesh {
    corlin::TSefInput sef;
    corlin::TPlot3DDatiGr plot;
    corlin::TNodiEstremiMuro bordo;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    int gruppi = 0;
    SoloMesh(nubrel::TInputMovra& m, int posQ = 0)
    {
        corlin::initZeroSefInput(sef, 0);
        sef.Azioni.resize(4);
        corlin::initZeroDatiPlot(0, 0, plot);
        femprep::TOpzioniMesh om;
        om.posG = 1;
        om.posQ = posQ;
        gruppi = femprep::GeneraMeshModello(m, sef, plot, bordo, errori, om);
    }
    // Resultant of the edge loads of group 1 in condition `pos` (z), and
    // the covered length.
    double RisultanteZ(int pos, double* lunghezza = nullptr) const
    {
        const auto& p = sef.Piastre[1];
        double r = 0, l = 0;
        for (int k = 1; k <= p.UltimoCarLato; ++k) {
            const auto& e = p.CarLati[static_cast<std::size_t>(k)];
            const auto& A = sef.Nodi[static_cast<std::size_t>(e.NodoA)];
            const auto& B = sef.Nodi[static_cast<std::size_t>(e.NodoB)];
            const double L = std::hypot(std::hypot(B.X - A.X, B.Y - A.Y), B.Z - A.Z);
            r += (e.CarichiGlobali[static_cast<std::size_t>(pos)].Zi + e.CarichiGlobali[static_cast<std::size_t>(pos)].Zf) / 2 * L;
            l += L;
        }
        if (lunghezza)
            *lunghezza = l;
        return r;
    }
};

// A stored calculation of a solver input in the test folder (nullptr
// with a failure when it cannot be stored).
inline std::unique_ptr<corlin::TDatiCalcoloSEF> Calcola(const corlin::TSefInput& sef, const corlin::TNodiEstremiMuro& bordi,
                                                        const corlin::TPlot3DDatiGr& plot, const std::string& nome)
{
    const auto cartella = std::filesystem::path(MOVRA_TEST_TMP);
    std::filesystem::create_directories(cartella);
    auto calc = std::make_unique<corlin::TDatiCalcoloSEF>();
    calc->setNomeFileCalcolo((cartella / nome).string());
    if (!calc->AvviaSalvaCalcolo(sef, &bordi, plot, nullptr, false, nullptr, nullptr))
        return nullptr;
    return calc;
}

inline double ReazioniZ(corlin::TDatiCalcoloSEF& calc, int c)
{
    double z = 0;
    for (const auto& v : calc.GetReazNodi(c, 0))
        z += v[2];
    return z;
}

// The vertical load applied in condition c and the sum of the vertical
// reactions: the first from the same input with every node held in all
// six directions and no soil (each node then takes what is applied around
// it), the second from the input as prepared. NaN when either cannot be
// solved.
inline std::pair<double, double> CaricoEReazioniZ(const corlin::TSefInput& sef, const corlin::TNodiEstremiMuro& bordi,
                                                  const corlin::TPlot3DDatiGr& plot, int c, const std::string& nome)
{
    corlin::TSefInput fisso = sef;
    for (int i = 1; i <= fisso.NumNodi; ++i) {
        fisso.Nodi[static_cast<std::size_t>(i)].Vincoli = {1, 1, 1, 1, 1, 1};
        fisso.Nodi[static_cast<std::size_t>(i)].Master = 0;
    }
    for (int k = 1; k <= fisso.NumMaster; ++k)
        fisso.Master[static_cast<std::size_t>(k)].Vincoli = {1, 1, 1, 1, 1, 1};
    // One loose node on springs, so that the solver has something to solve.
    corlin::TSefNodo libero = fisso.Nodi[1];
    libero.Vincoli = {};
    libero.Molle.fill(1.0);
    for (auto& f : libero.Forze)
        f = {};
    for (auto& f : libero.Momenti)
        f = {};
    for (auto& f : libero.Spostamenti)
        f = {};
    libero.Masse = {};
    libero.X += 1e4;
    fisso.Nodi.resize(static_cast<std::size_t>(fisso.NumNodi) + 1);
    fisso.Nodi.push_back(libero);
    ++fisso.NumNodi;
    for (int g = 1; g <= fisso.NumPiastre; ++g)
        fisso.Piastre[static_cast<std::size_t>(g)].Terreno = 0;
    const double nan = std::nan("");
    auto a = Calcola(fisso, bordi, plot, nome + "_fisso.calc");
    auto b = Calcola(sef, bordi, plot, nome + ".calc");
    if (!a || !b || a->GetInfoUscita().Codice != 0 || b->GetInfoUscita().Codice != 0)
        return {nan, nan};
    return {ReazioniZ(*a, c), ReazioniZ(*b, c)};
}

} // namespace femprep_prova
