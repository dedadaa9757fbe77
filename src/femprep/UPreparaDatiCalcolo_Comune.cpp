// Small queries on the building model that several preparation steps share.
#include "femprep/UPreparaDatiCalcolo_Comune.h"

#include <algorithm>

namespace femprep {

bool EPilastro(nubrel::TTipoAsta t)
{
    return !nubrel::AstaOrizzontale(t);
}

const vantor2::TSezione* Sezione(const nubrel::TInputMovra& m, int tipo)
{
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return nullptr;
    return &m.EditorTipologie.Tipologia(tipo);
}

// Web width and height of a beam section (cm): the bounding box of its outline.
void LarghezzaAltezza(const vantor2::TSezione& s, double& b, double& h)
{
    b = h = 0;
    const auto v = vantor2::VerticiSezione(s);
    if (v.empty() || v[0].empty())
        return;
    float x0 = v[0][0].X, x1 = x0, y0 = v[0][0].Y, y1 = y0;
    for (const auto& p : v[0]) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    b = s.Forma == 'T' || s.Forma == 'I' ? s.D[s.Forma == 'T' ? 1 : 3] : x1 - x0;
    h = y1 - y0;
}

} // namespace femprep
