// Member rebar input and foundation nodes.
#include <algorithm>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace checkdata {

// Locates bars inside a member's rebar record by byte offset, and tells whether a member's bars
// count and whether a node belongs to the foundation. The member queries first go through
// RisolviAstaArmature, which replaces a zero-height column with its reference one, and from then
// on use only the resolved floor and number.
std::size_t TFerriAsta::OffGruppo(int g)
{
    if (g < 1 || g > 10)
        vantor::LanciaRangeError(g, 1, 10);
    return 214 + 2105 * static_cast<std::size_t>(g - 1);
}

TFerriAsta::TBarra TFerriAsta::Barra(int g, int i) const
{
    if (i < 1 || i > 100)
        vantor::LanciaRangeError(i, 1, 100);
    // One byte precedes the group's bars, which follow every 20 bytes: group 2, bar 3 starts at
    // 2319 + 1 + 40 = 2360.
    const std::size_t o = OffGruppo(g) + 1 + 20 * static_cast<std::size_t>(i - 1);
    return {Get<float>(o), Get<float>(o + 4), Get<uint8_t>(o + 8)};
}

void TFerriAsta::SetBarra(int g, int i, const TBarra& b)
{
    if (i < 1 || i > 100)
        vantor::LanciaRangeError(i, 1, 100);
    const std::size_t o = OffGruppo(g) + 1 + 20 * static_cast<std::size_t>(i - 1);
    // Only the first 9 of the bar's 20 bytes are written; the others keep their values.
    Set<float>(o, b.x);
    Set<float>(o + 4, b.y);
    Set<uint8_t>(o + 8, b.diametro);
}

void RisolviAstaArmature(const IModelloArmature& m, int piano, int num, int& pianoRis, int& numRis)
{
    if (!m.ePilHZero(piano, num)) {
        pianoRis = piano;
        numRis = num;
        return;
    }
    const int filo = m.FiloAsta(piano, num);
    pianoRis = m.PianoPilRifTipH0(filo);
    // Needs the floor set just above, since the position is looked up there.
    numRis = m.PosAsta(filo, pianoRis);
}

bool FerriContano(const IModelloArmature& m, int piano, int num)
{
    return m.PresenzaFerri(piano, num) && (m.ValutazionePGA() || m.TipoAnalisi() == 2);
}

bool LeggiArmatureAsta(const IModelloArmature& m, int piano, int num, int sezione, TFerriAsta& f)
{
    int p = 0, n = 0;
    RisolviAstaArmature(m, piano, num, p, n);
    if (!FerriContano(m, p, n)) {
        // Keeps a reused record from showing another member's bars.
        f.Azzera();
        return false;
    }
    m.GetFerri(p, n, sezione, f);
    return true;
}

bool EsistonoArmatureAsta(const IModelloArmature& m, int piano, int num)
{
    int p = 0, n = 0;
    RisolviAstaArmature(m, piano, num, p, n);
    return FerriContano(m, p, n);
}

int LeggiPoligoniStaffeAsta(const IModelloArmature& m, int piano, int num, vantor::TMatPointS& poligoni,
                            int sezione)
{
    int p = 0, n = 0;
    RisolviAstaArmature(m, piano, num, p, n);
    // FerriContano is not consulted here, unlike for the bars.
    return m.PoligoniStaffe(p, n, sezione, poligoni);
}

bool NodoDiFondazione(int piano, int nodo, const IModelloFondazione& m)
{
    // Any one of the four conditions is enough.
    if (m.NumeroVincolo(piano, nodo) > 0)
        return true;
    if (m.HaVincoli(piano, nodo))
        return true;
    const auto forme = m.FormeAsteConvergenti(piano, nodo);
    if (std::find(forme.begin(), forme.end(), u'F') != forme.end())
        return true;
    return m.PiastraDiFondazioneConvergente(piano, nodo);
}

} // namespace checkdata
