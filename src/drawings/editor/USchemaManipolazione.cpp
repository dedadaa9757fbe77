/*
 * Turns the check results of a beam line into a list of drawing primitives, a diagram scale and a
 * tree of outcomes. DisegnaTravataManipolazione emits supports, envelope areas and section marks,
 * then either the resistance comparison or the ratio diagrams, all through a TTracciatore that
 * appends to the returned list in call order. CalcolaScalaSollecitazioni reads the envelopes in
 * the units the force diagrams use, so its factor suits them. AlberoEsiti works on the same
 * VetTraVer but produces texts instead of shapes. VetTraVer is read from index 1, the span number,
 * while VettCampate counts from 0. No state is kept between calls.
 */
#include "drawings/editor/USchemaManipolazione.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/vantor/Formato.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace drawings {

using vantor::TPointS;
using vantor::TVetPointS;
namespace C = colori_schema;

namespace {

// Appends primitives to a list it holds by reference, so that list must outlive it. With `dxf`
// false the line styles drop to 0 and texts are discarded, which lets the drawing code call it the
// same way for both canvases.
struct TTracciatore {
    TSchemaManipolazione& out;
    bool dxf;
    void Linea(TColoreSchema col, int stile, int spessore, float x1, float y1, float x2, float y2)
    {
        TPrimitivaSchema p;
        p.tipo = TPrimitivaSchema::Tipo::Linea;
        p.Colore = col;
        // The single-bar canvas draws every line solid.
        p.Stile = dxf ? stile : 0;
        p.Spessore = spessore;
        p.Punti = {{x1, y1}, {x2, y2}};
        out.push_back(std::move(p));
    }
    void Poligono(const TVetPointS& punti, TColoreSchema riemp, TColoreSchema linea)
    {
        TPrimitivaSchema p;
        p.tipo = TPrimitivaSchema::Tipo::Poligono;
        p.Colore = linea;
        p.Riempimento = riemp;
        p.Punti = punti;
        out.push_back(std::move(p));
    }
    // The centre is the only entry of Punti and the radius goes in Raggio; outline and fill share
    // one colour, so the circle is a full dot.
    void Cerchio(TColoreSchema col, float x, float y, float r)
    {
        TPrimitivaSchema p;
        p.tipo = TPrimitivaSchema::Tipo::Cerchio;
        p.Colore = col;
        p.Riempimento = col;
        p.Punti = {{x, y}};
        p.Raggio = r;
        out.push_back(std::move(p));
    }
    void Testo(const std::string& t, float x, float y)
    {
        // The canvas without styles gets no text at all, so the ratio values, legend names and
        // stirrup labels vanish there while their lines and shapes remain.
        if (!dxf)
            return;
        TPrimitivaSchema p;
        p.tipo = TPrimitivaSchema::Tipo::Testo;
        p.Punti = {{x, y}};
        p.Testo = t;
        out.push_back(std::move(p));
    }
};

// A diagram point with the index it was made from: a section, or the interval starting at that
// section. The comparison with the resistance uses `j` to pair an envelope stretch with the
// resistance of the same interval.
struct TPuntoDiagramma {
    TPointS p;
    int j = 0;
};

// Height of the diagrams' zero line at a section: the section point raised by half the depth
// measured vertically. On a span inclined by `alzo` the vertical depth is h / cos(alzo): with h =
// 50 it adds 25 on a level span and 50 at 60 degrees. A zero cosine falls back to h / 2 to avoid
// the division.
float Yb(const TVetCampVer& c, const TSezVer& s, float BaseYSchema)
{
    const double ca = std::cos(c.alzo);
    return static_cast<float>(s.Pt.Y + BaseYSchema + (ca != 0 ? c.h / (2 * ca) : c.h / 2.0));
}

// Drawn pieces and spans are numbered separately: several pieces may belong to one span, so code
// looping over pieces has to pass through this table before indexing VetTraVer.
int CampataDelTratto(const TDatiTravata& t, int i) { return t.CampataTratto[i]; }

bool CampataDaSaltare(const TDatiTravata& t, int k)
{
    // The range tests come first, so that CampataTravata is asked only for a span number between 1
    // and Ncamp.
    return k < 1 || k > t.TravataCorrente.Ncamp || CampataTravata(t, k).TipoTra == 0;
}

} // namespace

// TB_T13 wins over TB_M13 when both are on, and either of them excludes the ratio diagrams.
// CanvasDxf affects styles and texts only, not the geometry.
TSchemaManipolazione DisegnaTravataManipolazione(const TDatiTravata& t, uint8_t MetodoVerifica,
                                                 const std::vector<checkdata::TCampata>& VettCampate,
                                                 const TVetTraVer& VetTraVer, float BaseYSchema,
                                                 const TScaleSchema& Sc, const TVerificheSle& Sle,
                                                 const TVisteSchema& V, bool CanvasDxf)
{
    TSchemaManipolazione out;
    TTracciatore tr{out, CanvasDxf};
    const int n = NumeroCampateTravataDisegno(t);
    auto campata = [&](int k) -> const TVetCampVer* {
        // Null for a span without results, index 0 included, so the caller must test the pointer
        // before use.
        if (k < 1 || static_cast<std::size_t>(k) >= VetTraVer.size())
            return nullptr;
        return &VetTraVer[static_cast<std::size_t>(k)];
    };

    // 1. Supports.
    for (int k = 1; k <= n + 1; ++k) {
        // n drawn pieces have n + 1 supports; one without a positive width is left out, as its
        // rectangle would have no area.
        const float w = PrimaLarghezzaAppoggioTravata(t, k);
        if (w <= 0)
            continue;
        const float x = AscissaAppoggioTravata(t, k), y = QuotaAppoggioTravata(t, k) + BaseYSchema;
        tr.Poligono({{x - w / 2, y - 100}, {x - w / 2, y + 100}, {x + w / 2, y + 100}, {x + w / 2, y - 100}},
                    C::Grigio, C::Nero);
    }

    const bool forze = V.TB_M13 || V.TB_T13;
    const bool taglio = V.TB_T13;
    // With MetodoVerifica 1 the shear diagram is built from TagResSup and TagResInf instead of
    // InvSlu, and is compared with plus and minus `samm`. This also changes how many points each
    // interval has, which the comparison below depends on.
    const bool ammissibili = MetodoVerifica == 1 && taglio;
    const int comp = taglio ? 6 : 5;
    // Reads row 0 or 1 of the envelope, component 6 for shear and 5 for moment. Shear changes sign
    // and moment is divided by 100, so -500000 becomes -5000 before scaling.
    auto valore = [&](const TSezVer& s, int riga) {
        double v = s.InvSlu[static_cast<std::size_t>(riga)][static_cast<std::size_t>(comp)];
        return taglio ? -v : v / 100;
    };
    // One outline per drawn piece, index 0 unused. Skipped pieces keep empty vectors, which the
    // comparison below then passes over without a special case.
    std::vector<std::vector<TPuntoDiagramma>> A(static_cast<std::size_t>(n + 1)), B(static_cast<std::size_t>(n + 1));

    // 2. Envelope areas.
    if (forze) {
        for (int i = 1; i <= n; ++i) {
            const int k = CampataDelTratto(t, i);
            const TVetCampVer* c = campata(k);
            if (CampataDaSaltare(t, k) || !c || c->Sez.empty())
                continue;
            auto& a = A[static_cast<std::size_t>(i)];
            auto& b = B[static_cast<std::size_t>(i)];
            a.clear();
            b.clear();
            const auto& S = c->Sez;
            const int m = static_cast<int>(S.size());
            // Two points per interval instead of one per section, so the value can jump at a
            // section: each even position starts an interval and each odd one is the joint to the
            // next.
            if (ammissibili) {
                for (int j = 0; j + 1 < m; ++j) {
                    const auto& s0 = S[static_cast<std::size_t>(j)];
                    const auto& s1 = S[static_cast<std::size_t>(j + 1)];
                    for (int lato = 0; lato < 2; ++lato) {
                        auto r = [&](const TSezVer& s) { return lato == 0 ? s.TagResSup : s.TagResInf; };
                        // A section where the stirrup block changes takes the value of the
                        // interval's other end, so each interval keeps the value of its own block
                        // and the step falls exactly on the section.
                        const float v0 = (s0.CambioBlocco ? r(s1) : r(s0)) * Sc.ScalaSoll;
                        const float v1 = (s1.CambioBlocco ? r(s0) : r(s1)) * Sc.ScalaSoll;
                        auto& d = lato == 0 ? a : b;
                        d.push_back({{s0.Pt.X, Yb(*c, s0, BaseYSchema) - v0}, j});
                        d.push_back({{s1.Pt.X, Yb(*c, s1, BaseYSchema) - v1}, j});
                    }
                }
            } else {
                for (int j = 0; j < m; ++j) {
                    const auto& s = S[static_cast<std::size_t>(j)];
                    // Row 0 counts only when negative and row 1 only when positive; otherwise the
                    // outline stays on the zero line. Since the value is subtracted, -5000 at a
                    // scale of 0.01 gives a point 50 above the line, and +5000 one 50 below.
                    const double va = std::min(0.0, valore(s, 0)) * Sc.ScalaSoll;
                    const double vb = std::max(0.0, valore(s, 1)) * Sc.ScalaSoll;
                    a.push_back({{s.Pt.X, static_cast<float>(Yb(*c, s, BaseYSchema) - va)}, j});
                    b.push_back({{s.Pt.X, static_cast<float>(Yb(*c, s, BaseYSchema) - vb)}, j});
                }
            }
            // Closes an outline by walking back along the zero line. The points are added to the
            // vector in A or B itself, not to a copy, so the comparison with the resistance later
            // meets them too.
            auto chiudi = [&](std::vector<TPuntoDiagramma>& d) {
                for (int j = m - 1; j >= 0; --j) {
                    const auto& s = S[static_cast<std::size_t>(j)];
                    d.push_back({{s.Pt.X, Yb(*c, s, BaseYSchema)}, j});
                }
                TVetPointS p;
                for (const auto& q : d)
                    p.push_back(q.p);
                return p;
            };
            const TVetPointS pa = chiudi(a), pb = chiudi(b);
            tr.Poligono(pa, C::Azzurro, C::Nero);
            tr.Poligono(pb, C::Blu, C::Nero);
        }
    }

    // 3. Section marks and outcomes.
    for (std::size_t i = 1; i < VetTraVer.size(); ++i) {
        // This loop goes over the spans with results, not over the drawn pieces, so a span split
        // into several pieces gets its marks once.
        const auto& c = VetTraVer[i];
        for (const auto& s : c.Sez) {
            const float x = s.Pt.X, yb = Yb(c, s, BaseYSchema);
            tr.Linea(C::Viola, 0, 0, s.xsi, s.ysi, s.xsf, s.ysf);
            if (forze) {
                tr.Cerchio(C::Viola, s.Pt.X, s.Pt.Y, 3);
                tr.Cerchio(C::Viola, x, yb, 3);
            }
            // The line runs from the section point to 100 above the zero line, tying the section
            // to its value in the diagrams.
            tr.Linea(C::Viola, 2, 0, s.Pt.X, s.Pt.Y, x, yb + 100);
            if (V.TB_Esito) {
                const TColoreSchema col = s.Esito ? C::Verde : C::Rosso;
                tr.Linea(col, 0, 0, x, yb, x, yb + 5);
                tr.Cerchio(col, x, yb + 7, 5);
            }
        }
        // The stirrup blocks as bands under the section marks, each in the
        // colour of its shear outcome with its stirrups written on it.
        if (V.TB_Esito && !c.Sez.empty() && !forze) {
            // The level comes from the first section and holds for the whole span, so the bands
            // are horizontal even on an inclined one. They are left out with the force diagrams,
            // whose lower area would lie over them.
            const float yb = Yb(c, c.Sez.front(), BaseYSchema) - 20;
            for (std::size_t b = 0; b < c.Blocchi.size(); ++b) {
                const auto& z = c.Blocchi[b];
                const TColoreSchema col = z.Esito ? C::Verde : C::Rosso;
                tr.Poligono({{z.xi, yb - 4}, {z.xi, yb + 4}, {z.xf, yb + 4}, {z.xf, yb - 4}}, col, C::Nero);
                // The label starts 5 to the right of the left edge whichever of xi and xf is
                // smaller, for example "A Ø8/20" for block A with diameter 8 and spacing 20.
                tr.Testo(std::string(1, z.Nome) + " Ø" + std::to_string(z.Diametro) + "/" +
                             vantor::FormatoDecimaliMax(z.Passo, 1),
                         std::min(z.xi, z.xf) + 5, yb - 16);
            }
        }
    }

    if (forze) {
        // 4. Resistance against envelope: the parts of the envelope beyond
        // the resistance lines in red.
        for (std::size_t i = 1; i < VetTraVer.size(); ++i) {
            const int k = static_cast<int>(i);
            if (CampataDaSaltare(t, k))
                continue;
            const auto& c = VetTraVer[i];
            const auto& S = c.Sez;
            std::vector<TPuntoDiagramma> R1, R2;
            for (std::size_t j = 0; j + 1 < S.size(); ++j) {
                const auto& s0 = S[j];
                const auto& s1 = S[j + 1];
                // Resistance at the two ends of the interval, r1 for the upper line and r2 for the
                // lower one, `a` at its start and `b` at its end.
                float r1a = 0, r1b = 0, r2a = 0, r2b = 0;
                if (!taglio) {
                    // One value for the whole interval: the lesser of the upper ones and the
                    // greater of the lower ones. With 120 and 90 above it keeps 90, with -80 and
                    // -60 below it keeps -60, the values nearer zero.
                    r1a = r1b = std::min(s0.MomResSup, s1.MomResSup);
                    r2a = r2b = std::max(s0.MomResInf, s1.MomResInf);
                } else if (MetodoVerifica == 1) {
                    const float samm = c.samm;
                    r1a = r1b = samm;
                    r2a = r2b = -samm;
                } else {
                    // The same swap at block changes as in the envelope above: if s0 resists 700
                    // and s1, a block change, 900, both ends of this interval use 700 and the step
                    // to 900 is drawn at s1.
                    r1a = s0.CambioBlocco ? s1.TagResSup : s0.TagResSup;
                    r1b = s1.CambioBlocco ? s0.TagResSup : s1.TagResSup;
                    r2a = s0.CambioBlocco ? s1.TagResInf : s0.TagResInf;
                    r2b = s1.CambioBlocco ? s0.TagResInf : s1.TagResInf;
                }
                const int jj = static_cast<int>(j);
                R1.push_back({{s0.Pt.X, Yb(c, s0, BaseYSchema) + r1a * Sc.ScalaSoll}, jj});
                R1.push_back({{s1.Pt.X, Yb(c, s1, BaseYSchema) + r1b * Sc.ScalaSoll}, jj});
                R2.push_back({{s0.Pt.X, Yb(c, s0, BaseYSchema) + r2a * Sc.ScalaSoll}, jj});
                R2.push_back({{s1.Pt.X, Yb(c, s1, BaseYSchema) + r2b * Sc.ScalaSoll}, jj});
            }
            // The envelope of the drawn pieces of this span.
            for (int d = 1; d <= n; ++d) {
                // The resistance lines are built once per span, then compared with each drawn
                // piece that belongs to it.
                if (CampataDelTratto(t, d) != k)
                    continue;
                const auto& a = A[static_cast<std::size_t>(d)];
                const auto& b = B[static_cast<std::size_t>(d)];
                const std::size_t m = std::min(a.size(), b.size());
                for (std::size_t p = 0; p + 1 < m; ++p) {
                    // Odd positions are the joints between intervals, two points at the same
                    // abscissa, and enclose no area.
                    if (ammissibili && p % 2 == 1)
                        continue;
                    // The envelope between two consecutive points as a quadrilateral: along the
                    // upper outline, then back along the lower one.
                    TVetPointS Q = {a[p].p, a[p + 1].p, b[p + 1].p, b[p].p};
                    auto lung = [](TPointS u, TPointS v) { return std::hypot(u.X - v.X, u.Y - v.Y); };
                    // Drops stretches thinner than 1 at both ends. This also removes the return
                    // along the zero line, where the two outlines hold the same points.
                    if (lung(Q[0], Q[3]) < 1 && lung(Q[1], Q[2]) < 1)
                        continue;
                    TVetPointS R;
                    for (const auto& r : R1)
                        if (r.j == a[p].j && R.size() < 1001)
                            R.push_back(r.p);
                    // Here R holds only the upper line's two ends; equal abscissas mean an
                    // interval of no length, with nothing to compare.
                    if (!R.empty() && R.front().X == R.back().X)
                        continue;
                    for (auto it = R2.rbegin(); it != R2.rend(); ++it)
                        if (it->j == b[p].j && R.size() < 1001)
                            R.push_back(it->p);
                    // The first and last points are the two resistance lines at the interval's
                    // start. If they coincide there is no resistance band there, and the whole
                    // stretch is marked red without computing a difference.
                    if (!R.empty() && R.front().Y == R.back().Y) {
                        tr.Poligono(Q, C::Rosso, C::Rosso);
                        continue;
                    }
                    try {
                        vantor::TVetPoligonoS qa(1), rb(1), ris;
                        qa[0].N = static_cast<int32_t>(Q.size());
                        for (std::size_t u = 0; u < Q.size(); ++u)
                            qa[0].P[static_cast<int>(u)] = Q[u];
                        rb[0].N = static_cast<int32_t>(R.size());
                        for (std::size_t u = 0; u < R.size(); ++u)
                            rb[0].P[static_cast<int>(u)] = R[u];
                        std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
                        // The envelope minus the resistance band leaves the parts beyond the
                        // lines; an empty result draws nothing, several pieces are drawn one by
                        // one.
                        vantor::Ucombinapoligoni::CombinaPoligoni(qa, rb, vantor::Ucombinapoligoni::OpDifferenza, ris,
                                                                  et);
                        for (const auto& pg : ris) {
                            TVetPointS pp;
                            for (int u = 0; u < pg.N; ++u)
                                pp.push_back(pg.P[u]);
                            tr.Poligono(pp, C::Rosso, C::Rosso);
                        }
                    } catch (const std::exception&) {
                        // When the difference cannot be computed the whole stretch turns red, so
                        // the failure shows as an excess and not as a satisfied check.
                        tr.Poligono(Q, C::Rosso, C::Rosso);
                    }
                }
            }
            for (auto* r : {&R1, &R2})
                for (std::size_t u = 0; u + 1 < r->size(); ++u)
                    tr.Linea(C::Lime, 0, 3, (*r)[u].p.X, (*r)[u].p.Y, (*r)[u + 1].p.X, (*r)[u + 1].p.Y);
        }
        // The ratio diagrams are never reached with a force diagram on, whatever their own
        // switches say.
        return out;
    }

    // 5-6. Ratio diagrams.
    const bool rapporti =
        V.TB_S_FLessione || V.TB_S_Taglio || V.TB_S_Deformabilita || V.TB_S_StatoTens || V.TB_S_Fessurazione;
    if (!rapporti)
        return out;
    for (std::size_t i = 1; i < VetTraVer.size(); ++i) {
        const int k = static_cast<int>(i);
        if (CampataDaSaltare(t, k))
            continue;
        const auto& c = VetTraVer[i];
        float X0 = 0, Y0 = 0;
        // Draws one ratio along the span. Tipo -1 is the reference line at ratio 1, 0 bending, 1
        // shear; from 2 on come groups of three (deformability, stresses, cracking), each in the
        // order Rara, Frequente, Quasi permanente.
        auto diagramma = [&](int Tipo, TColoreSchema col, bool legenda, float scala) {
            if (legenda) {
                tr.Linea(col, 0, 3, X0, Y0 - 2, X0 + 30, Y0 - 2);
                const char* nome = (Tipo == 2 || Tipo == 5 || Tipo == 8)   ? "Rara"
                                   : (Tipo == 3 || Tipo == 6 || Tipo == 9) ? "Frequente"
                                                                           : "Quasi permanente";
                tr.Testo(nome, X0, Y0);
                // Y0 is shared by the diagrams of the span, so each legend entry lands 30 above
                // the previous one, also across different checks.
                Y0 += 30;
            }
            auto val = [&](const TSezVer& s, int tp) -> float {
                switch (tp) {
                case 0: return s.Slu_Fl_s;
                case 1: return s.Slu_Tg_s;
                case 2: return s.Sle_R.De_s;
                case 3: return s.Sle_F.De_s;
                case 4: return s.Sle_Q.De_s;
                case 5: return s.Sle_R.St_s;
                case 6: return s.Sle_F.St_s;
                case 7: return s.Sle_Q.St_s;
                case 8: return s.Sle_R.Fe_s;
                case 9: return s.Sle_F.Fe_s;
                case 10: return s.Sle_Q.Fe_s;
                default: return 1;
                }
            };
            TPointS prec{};
            bool primo = true;
            for (std::size_t j = 0; j < c.Sez.size(); ++j) {
                const auto& s = c.Sez[j];
                // The service ratios exist where the service checks ran.
                if (Tipo >= 2 && !s.Sle)
                    continue;
                // Ratios are cut at 100, so that a section with almost no load does not stretch
                // the diagram out of the drawing.
                const float v = Tipo == -1 ? 1.f : std::min(val(s, Tipo), 100.f);
                const TPointS p{s.Pt.X, Yb(c, s, BaseYSchema) + v * scala};
                if (Tipo != -1) {
                    float m = 0;
                    if (Tipo <= 1) {
                        m = std::min(1.f, val(s, Tipo));
                    } else {
                        // First type of the group of three: Tipo 6 gives 2 + (4 / 3) * 3 = 5 in
                        // integer division, so types 5, 6 and 7 are compared.
                        const int base = 2 + ((Tipo - 2) / 3) * 3;
                        m = std::min({1.f, val(s, base), val(s, base + 1), val(s, base + 2)});
                    }
                    // Only the governing ratio is written, and only when it is not above 1. With
                    // 0.85, 1.20 and 0.95 just the 0.85 diagram gets a number; with 1.2, 1.3 and
                    // 1.5 the minimum is held at 1 and none does. The exact comparison works
                    // because both sides come from the same float.
                    if (m == v)
                        tr.Testo(vantor::Format("%2.2f", {static_cast<double>(v)}), p.X, p.Y + 10);
                }
                // A section skipped above leaves no gap: the next one drawn is joined to the last
                // one drawn.
                if (!primo)
                    tr.Linea(col, 0, 3, prec.X, prec.Y, p.X, p.Y);
                primo = false;
                prec = p;
            }
        };
        if (V.TB_S_FLessione) {
            diagramma(-1, C::Lime, false, Sc.ScalaCoefSluFl);
            diagramma(0, C::Arancio, false, Sc.ScalaCoefSluFl);
        }
        if (V.TB_S_Taglio) {
            diagramma(-1, C::Lime, false, Sc.ScalaCoefSluTg);
            diagramma(1, C::Fucsia, false, Sc.ScalaCoefSluTg);
        }
        // The legend starts again 120 above the first support for each span. Bending and shear,
        // drawn before this, ask for no legend and so do not need the position.
        X0 = AscissaAppoggioTravata(t, 1);
        Y0 = QuotaAppoggioTravata(t, 1) + BaseYSchema + 120;
        // Draws the reference line once, then the enabled combinations of a group; `primo` must be
        // the group's first type: 2, 5 or 8.
        auto sle = [&](int primo, bool r, bool f, bool q, float scala) {
            diagramma(-1, C::Lime, false, scala);
            if (r)
                diagramma(primo, C::Arancio, true, scala);
            if (f)
                diagramma(primo + 1, C::Fucsia, true, scala);
            if (q)
                diagramma(primo + 2, C::BluPieno, true, scala);
        };
        // Span i has its record at i - 1. A span without a record counts as not asking for the
        // deformability check, so that diagram is left out.
        const bool deform = i - 1 < VettCampate.size() &&
                            VettCampate[i - 1].Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerDeform);
        if (V.TB_S_Deformabilita && deform)
            sle(2, Sle.VerSleRd, Sle.VerSleFd, Sle.VerSleQd, Sc.ScalaCoefSleDe);
        if (V.TB_S_StatoTens)
            sle(5, Sle.VerSleRt, Sle.VerSleFt, Sle.VerSleQt, Sc.ScalaCoefSleSt);
        if (V.TB_S_Fessurazione)
            sle(8, Sle.VerSleRf, Sle.VerSleFf, Sle.VerSleQf, Sc.ScalaCoefSleFe);
    }
    return out;
}

// Puts the bending zones ahead of the primitives already drawn, so that a canvas painting in list
// order keeps them in the background. The schema comes by value and its elements are moved, not
// copied, into the result.
TSchemaManipolazione ConZonePiega(const TZonePiega& ZonePiegaCampata, TSchemaManipolazione schema)
{
    TSchemaManipolazione out;
    TTracciatore tr{out, true};
    for (const auto& z : ZonePiegaCampata)
        tr.Poligono(TVetPointS(z.begin(), z.end()), C::Argento, C::Argento);
    out.insert(out.end(), std::make_move_iterator(schema.begin()), std::make_move_iterator(schema.end()));
    return out;
}

// Scale that brings the largest of the envelope and the given resistance to 80 drawing units: a
// peak of 4000 with MaxResFl 5000 gives 80 / 5000 = 0.016. MaxSoll returns the envelope's peak
// alone. MaxResFl is not divided by 100 here, so it must already be in daN·m.
float CalcolaScalaSollecitazioni(const TDatiTravata& t, const TVetTraVer& VetTraVer, uint8_t MetodoVerifica,
                                 bool taglio, float MaxResFl, float MaxResTg, float& MaxSoll)
{
    MaxSoll = 0;
    const int n = NumeroCampateTravataDisegno(t);
    for (int i = 1; i <= n; ++i) {
        const int k = CampataDelTratto(t, i);
        if (CampataDaSaltare(t, k) || static_cast<std::size_t>(k) >= VetTraVer.size())
            continue;
        const auto& c = VetTraVer[static_cast<std::size_t>(k)];
        for (const auto& s : c.Sez) {
            const int comp = taglio ? 6 : 5;
            double v = std::max(std::fabs(s.InvSlu[0][static_cast<std::size_t>(comp)]),
                                std::fabs(s.InvSlu[1][static_cast<std::size_t>(comp)]));
            if (!taglio)
                v /= 100; // daN·cm to daN·m
            // Here the span's `samm` replaces the section's envelope value, in line with the limit
            // lines drawn for this method.
            if (MetodoVerifica == 1 && taglio)
                v = std::fabs(c.samm);
            MaxSoll = static_cast<float>(std::max<double>(v, MaxSoll));
        }
    }
    const float m = std::max(taglio ? std::fabs(MaxResTg) : std::fabs(MaxResFl), MaxSoll);
    // With neither load nor resistance the factor is 1, which avoids dividing by zero.
    return m > 0 ? 80 / m : 1.f;
}

// First section whose SezRecord equals `e`, or null. The pointer refers into cv.Sez, so it holds
// only while that vector is not changed.
const TSezVer* SezioneDelRecord(const TVetCampVer& cv, int e)
{
    for (const auto& z : cv.Sez)
        if (z.SezRecord == e)
            return &z;
    return nullptr;
}

// Builds one branch per span, but a concrete span without sections gets none: a branch's position
// is not its span number, which must be read from Campata. Failures found along the way only ever
// turn Esito to false, and the caption is written after the last of them.
std::vector<TRamoEsiti> AlberoEsiti(const TVetTraVer& VetTraVer, const TOpzioniAlberoEsiti& o)
{
    std::vector<TRamoEsiti> r;
    // The group `testo` of the tree (added the first time it is asked for).
    const auto gruppo = [](std::vector<TVoceEsiti>& voci, const std::string& testo, int tag) -> TVoceEsiti& {
        // Groups are matched by text alone; the tag counts only at creation. The returned
        // reference points into the vector, so it must be used before another group is added.
        for (auto& v : voci)
            if (v.Testo == testo)
                return v;
        voci.push_back({testo, tag, {}});
        return voci.back();
    };
    for (std::size_t k = 1; k < VetTraVer.size(); ++k) {
        const auto& c = VetTraVer[k];
        if (c.NonCemento) {
            // A span that is not concrete still appears, but marked as not checked and with a
            // caption bearing no outcome.
            TRamoEsiti e;
            e.Campata = static_cast<int>(k);
            e.Verificata = false;
            e.Didascalia = "Campata " + std::to_string(k);
            r.push_back(std::move(e));
            continue;
        }
        if (c.Sez.empty())
            continue;
        TRamoEsiti e;
        e.Campata = static_cast<int>(k);
        for (const auto& a : c.Avvisi) {
            e.Esito = false;
            e.SezioniNonVerificate.push_back(a);
            e.Voci.push_back({a, 0, {}});
        }
        // The code's minimum rules asked for: a span that breaks one fails
        // (its record fails so whatever the box says), even when every
        // ratio of its sections passes.
        if (o.ControlloMinimi && c.InterasseNonRispettato) {
            e.Esito = false;
            gruppo(e.Voci, "Interasse Norm. NV", 0).Figli.push_back({"Longitudinale", 0, {}});
        }
        if (o.ControlloMinimi && !c.Esistente && c.ArmMinLongNonRispettata) {
            e.Esito = false;
            gruppo(e.Voci, "Arm. Min. Norm. NV", 0).Figli.push_back({"Longitudinale", 0, {}});
        }
        if (o.ControlloMinimi && !c.Esistente &&
            std::any_of(c.Blocchi.begin(), c.Blocchi.end(), [](const TBloccoStaffeVer& b) { return b.PassoOltreNorma; }))
            gruppo(e.Voci, "Arm. Min. Norm. NV", 0).Figli.push_back({"STAFFE", 0, {}});
        for (std::size_t j = 0; j < c.Sez.size(); ++j)
            if (!c.Sez[j].Esito) {
                e.Esito = false;
                e.SezioniNonVerificate.push_back("Sez. " + std::to_string(j + 1));
            }
        for (std::size_t b = 0; b < c.Blocchi.size(); ++b)
            if (!c.Blocchi[b].Esito) {
                e.Esito = false;
                e.SezioniNonVerificate.push_back(std::string("Staffe ") + c.Blocchi[b].Nome);
            }
        // What fails where, section by section in order.
        const auto sle = [&](const TSezVer& z, float TSezVerSle::*campo, std::array<bool, 3> attive) {
            // Tells whether an enabled combination has the ratio `campo` below 1. The flags must
            // follow the order of this array, and a section whose service checks did not run never
            // counts as failed.
            const TSezVerSle* v[3] = {&z.Sle_R, &z.Sle_F, &z.Sle_Q};
            for (int i = 0; i < 3; ++i)
                if (attive[static_cast<std::size_t>(i)] && z.Sle && v[i]->*campo < 1.0f)
                    return true;
            return false;
        };
        // The last block listed, so that consecutive sections of one block give one entry:
        // failures in blocks 0, 0 and 1 become "Blocco 1" and "Blocco 2". Starting from -1 lets
        // block 0 be listed.
        int ultimoTaglio = -1, ultimoTorsione = -1;
        for (std::size_t j = 0; j < c.Sez.size(); ++j) {
            const auto& z = c.Sez[j];
            const std::string sez = "Sez. " + std::to_string(j + 1);
            if (z.Slu_Fl_s < 1.0f)
                gruppo(e.Voci, "Flessione", 1).Figli.push_back({sez, 1, {}});
            const int blocco = z.NumBlocco;
            if (!c.VerificaTaglioNecessaria) {
                // The stirrups need no shear check: said under "Taglio" of
                // a failed span, whatever else fails.
                if (!z.Esito) {
                    auto& t = gruppo(e.Voci, "Taglio", 2);
                    if (t.Figli.empty())
                        t.Figli.push_back({"Verifica non necessaria", 2, {}});
                }
            } else if (z.Slu_Tg_s < 1.0f && blocco != ultimoTaglio) {
                gruppo(e.Voci, "Taglio", 2).Figli.push_back({"Blocco " + std::to_string(blocco + 1), 2, {}});
                ultimoTaglio = blocco;
            }
            if (z.Slu_Tr_s < 1.0f && blocco != ultimoTorsione) {
                gruppo(e.Voci, "Torsione", 2).Figli.push_back({"Blocco " + std::to_string(blocco + 1), 2, {}});
                ultimoTorsione = blocco;
            }
            if (c.DeformabilitaRichiesta &&
                sle(z, &TSezVerSle::De_s, {o.Sle.VerSleRd, o.Sle.VerSleFd, o.Sle.VerSleQd}))
                gruppo(e.Voci, "Deformabilità", 3).Figli.push_back({sez, 3, {}});
            if (sle(z, &TSezVerSle::St_s, {o.Sle.VerSleRt, o.Sle.VerSleFt, o.Sle.VerSleQt}))
                gruppo(e.Voci, o.TestoTensioni, 4).Figli.push_back({sez, 4, {}});
            if (sle(z, &TSezVerSle::Fe_s, {o.Sle.VerSleRf, o.Sle.VerSleFf, o.Sle.VerSleQf}))
                gruppo(e.Voci, "Fessurazione", 5).Figli.push_back({sez, 5, {}});
        }
        // A block failed with its ratios satisfied (its spacing, the
        // strut's shear-torsion interaction).
        for (std::size_t b = 0; b < c.Blocchi.size() && c.VerificaTaglioNecessaria; ++b)
            if (const auto& q = c.Blocchi[b];
                !q.Esito && q.CoeffTaglio >= 1.0f && (q.TEd <= 0 || q.CoeffTorsione >= 1.0f)) {
                // The block may be listed already because of a section's ratio, so its name is
                // looked up first to avoid a second entry. A block with torsion (TEd above 0) gets
                // here only if its torsion ratio passes as well.
                auto& t = gruppo(e.Voci, "Taglio", 2);
                const std::string nome = "Blocco " + std::to_string(b + 1);
                if (std::none_of(t.Figli.begin(), t.Figli.end(), [&](const TVoceEsiti& v) { return v.Testo == nome; }))
                    t.Figli.push_back({nome, 2, {}});
            }
        // The given bars checked where they change: their governing
        // section, a failure of the bending when below 1.
        if (!c.SezioneBarre.empty()) {
            // Room enough for any finite float: the prefix, a sign, 39 digits, the point and three
            // decimals come to 50 characters.
            char s[64];
            std::snprintf(s, sizeof s, ": S = %.3f", static_cast<double>(c.CoeffSezioneBarre));
            TVoceEsiti v{c.SezioneBarre + s, 1, {}, c.MessaggioSezioneBarre};
            if (c.CoeffSezioneBarre < 1.0f) {
                e.Esito = false;
                e.SezioniNonVerificate.push_back(c.SezioneBarre);
                gruppo(e.Voci, "Flessione", 1).Figli.push_back(v);
            } else {
                v.Testo = "Sezione governante barre: " + v.Testo;
                e.SezioneGovernante = v;
            }
        }
        // The other limit states' given-bar sections beside the ultimate
        // state's.
        for (const auto& st : c.SezioniBarreStati) {
            if (st.Nome.empty())
                continue;
            char s[64];
            std::snprintf(s, sizeof s, ": S = %.3f", static_cast<double>(st.Coeff));
            TVoceEsiti v{st.Stato + ": " + st.Nome + s, 1, {}, st.Messaggio};
            if (st.Coeff < 1.0f) {
                e.Esito = false;
                e.SezioniNonVerificate.push_back(st.Stato + ": " + st.Nome);
                // Failures of the different states gather under the same "Flessione" group as the
                // sections' own, told apart by the state's name in front.
                gruppo(e.Voci, "Flessione", 1).Figli.push_back(v);
            } else if (e.SezioneGovernante.Testo.empty()) {
                // No governing section is set yet, because the ultimate state has none or it
                // failed: the first passing state takes its place and later ones become its
                // children.
                v.Testo = "Sezione governante barre " + v.Testo;
                e.SezioneGovernante = v;
            } else {
                e.SezioneGovernante.Figli.push_back(v);
            }
        }
        e.Didascalia = "Campata " + std::to_string(k) + (e.Esito ? " - Ok" : " - Ko");
        // The box unticked, a span passing on its ratios that breaks the
        // rules which fail it ticked (its record keeps them failed, and is
        // saved so): never a plain "Ok" over them, the rules named first.
        if (!o.ControlloMinimi && e.Esito) {
            // Esito stays true here; the flag, the caption and this entry at the head of the list
            // carry the warning. A span that breaks neither rule keeps its " - Ok" caption.
            TVoceEsiti m{"Minimi norm. non controllati", 0, {}};
            if (c.InterasseNonRispettato)
                m.Figli.push_back({"Interasse Norm. NV", 0, {}});
            if (!c.Esistente && c.ArmMinLongNonRispettata)
                m.Figli.push_back({"Arm. Min. Norm. NV", 0, {{"Longitudinale", 0, {}}}});
            if (!m.Figli.empty()) {
                e.MinimiNonControllati = true;
                e.Didascalia = "Campata " + std::to_string(k) + " - Minimi non controllati";
                e.Voci.insert(e.Voci.begin(), std::move(m));
            }
        }
        r.push_back(std::move(e));
    }
    return r;
}

} // namespace drawings
