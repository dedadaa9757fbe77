/*
 * Turns a polygon with openings, fixed points, inner lines and refinement zones into a plane mesh
 * of quadrilaterals, triangles or both, or divides a polyline into points. The input is first
 * checked and reduced to a Regione in double precision; a job run on the single EsecutoreGmsh
 * thread then builds the geometry, fixes the curve divisions and calls gmsh, and the caller's
 * thread labels the resulting points for TMeshOutput. The Gmsh namespace wraps the C functions
 * resolved by CaricaApiGmsh, turning error codes into exceptions and the library's arrays into
 * vectors. The function table, the initialised flag and the model counter are shared without a
 * lock of their own, so calls into Gmsh belong on that one thread. Errors raised inside the job
 * reach the caller as EMeshError.
 */
#include "platform/vantor/Gestionepolconfori.h"

#include <dlfcn.h>
#include <gmshc.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "platform/vantor/Ucombinapoligoni.h"

namespace vantor::Gestionepolconfori {

using Umesh::EMeshError;
using Umesh::TMeshOutput;

namespace {

// The mesher (gmsh, and through it OpenCASCADE: about a hundred libraries
// and 160 000 symbols to bind) is opened at the first mesh, not when the
// program starts: most runs never mesh, and every start paid for it.
// Its C interface is called through pointers resolved once; the library's
// name is the soname of the gmsh the program was built against.
struct TApiGmsh {
    // decltype takes only the type from gmshc.h and never evaluates the name, so these members
    // create no link-time dependency on gmsh. Each one stays null until CaricaApiGmsh fills it.
    decltype(&::gmshInitialize) Initialize = nullptr;
    decltype(&::gmshOptionSetNumber) OptionSetNumber = nullptr;
    decltype(&::gmshModelAdd) ModelAdd = nullptr;
    decltype(&::gmshModelRemove) ModelRemove = nullptr;
    decltype(&::gmshModelGetEntities) ModelGetEntities = nullptr;
    decltype(&::gmshModelGetBoundary) ModelGetBoundary = nullptr;
    decltype(&::gmshModelGetValue) ModelGetValue = nullptr;
    decltype(&::gmshModelOccAddPoint) OccAddPoint = nullptr;
    decltype(&::gmshModelOccAddLine) OccAddLine = nullptr;
    decltype(&::gmshModelOccAddCurveLoop) OccAddCurveLoop = nullptr;
    decltype(&::gmshModelOccAddPlaneSurface) OccAddPlaneSurface = nullptr;
    decltype(&::gmshModelOccCut) OccCut = nullptr;
    decltype(&::gmshModelOccFragment) OccFragment = nullptr;
    decltype(&::gmshModelOccSynchronize) OccSynchronize = nullptr;
    decltype(&::gmshModelMeshSetTransfiniteCurve) MeshSetTransfiniteCurve = nullptr;
    decltype(&::gmshModelMeshSetTransfiniteSurface) MeshSetTransfiniteSurface = nullptr;
    decltype(&::gmshModelMeshSetRecombine) MeshSetRecombine = nullptr;
    decltype(&::gmshModelMeshSetSize) MeshSetSize = nullptr;
    decltype(&::gmshModelMeshClear) MeshClear = nullptr;
    decltype(&::gmshModelMeshGenerate) MeshGenerate = nullptr;
    decltype(&::gmshModelMeshGetNodes) MeshGetNodes = nullptr;
    decltype(&::gmshModelMeshGetElements) MeshGetElements = nullptr;
    decltype(&::gmshModelMeshFieldAdd) FieldAdd = nullptr;
    decltype(&::gmshModelMeshFieldRemove) FieldRemove = nullptr;
    decltype(&::gmshModelMeshFieldSetNumber) FieldSetNumber = nullptr;
    decltype(&::gmshModelMeshFieldSetNumbers) FieldSetNumbers = nullptr;
    decltype(&::gmshModelMeshFieldSetAsBackgroundMesh) FieldSetAsBackgroundMesh = nullptr;
    decltype(&::gmshFree) Free = nullptr;
    decltype(&::gmshLoggerGetLastError) LoggerGetLastError = nullptr;
};

// Opens `libreria` and resolves every function; a library that is missing
// or lacks one of them is an EMeshError that says what to install.
TApiGmsh CaricaApiGmsh(const char* libreria)
{
    // RTLD_NOW binds the symbols here, so a broken dependency shows up as a failed open and not in
    // the middle of a mesh. RTLD_LOCAL keeps the library's symbols out of the lookup of libraries
    // loaded later.
    void* h = ::dlopen(libreria, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        // dlerror may return null, hence the fallback text in the message below.
        const char* e = ::dlerror();
        throw EMeshError(std::string("Generatore di mesh non disponibile: impossibile aprire la libreria ") +
                         libreria + " (" + (e ? e : "motivo sconosciuto") +
                         "). Installare il pacchetto di gmsh (" + libreria + ") e ripetere.");
    }
    TApiGmsh api;
    bool completa = true;
    std::string mancante;
    // Takes the pointer by reference, so one generic lambda serves members of different function
    // types. A missing symbol does not stop the sequence; it only marks the table as incomplete.
    const auto risolvi = [&](auto& puntatore, const char* nome) {
        ::dlerror();
        void* s = ::dlsym(h, nome);
        if (!s) {
            // Tested before the flag is cleared, so the name of the first missing function is kept
            // and later ones do not overwrite it.
            if (completa)
                mancante = nome;
            completa = false;
            return;
        }
        // Inside this lambda decltype(puntatore) is a reference type; the reference has to be
        // stripped to get the function pointer type the cast needs.
        puntatore = reinterpret_cast<std::remove_reference_t<decltype(puntatore)>>(s);
    };
    risolvi(api.Initialize, "gmshInitialize");
    risolvi(api.OptionSetNumber, "gmshOptionSetNumber");
    risolvi(api.ModelAdd, "gmshModelAdd");
    risolvi(api.ModelRemove, "gmshModelRemove");
    risolvi(api.ModelGetEntities, "gmshModelGetEntities");
    risolvi(api.ModelGetBoundary, "gmshModelGetBoundary");
    risolvi(api.ModelGetValue, "gmshModelGetValue");
    risolvi(api.OccAddPoint, "gmshModelOccAddPoint");
    risolvi(api.OccAddLine, "gmshModelOccAddLine");
    risolvi(api.OccAddCurveLoop, "gmshModelOccAddCurveLoop");
    risolvi(api.OccAddPlaneSurface, "gmshModelOccAddPlaneSurface");
    risolvi(api.OccCut, "gmshModelOccCut");
    risolvi(api.OccFragment, "gmshModelOccFragment");
    risolvi(api.OccSynchronize, "gmshModelOccSynchronize");
    risolvi(api.MeshSetTransfiniteCurve, "gmshModelMeshSetTransfiniteCurve");
    risolvi(api.MeshSetTransfiniteSurface, "gmshModelMeshSetTransfiniteSurface");
    risolvi(api.MeshSetRecombine, "gmshModelMeshSetRecombine");
    risolvi(api.MeshSetSize, "gmshModelMeshSetSize");
    risolvi(api.MeshClear, "gmshModelMeshClear");
    risolvi(api.MeshGenerate, "gmshModelMeshGenerate");
    risolvi(api.MeshGetNodes, "gmshModelMeshGetNodes");
    risolvi(api.MeshGetElements, "gmshModelMeshGetElements");
    risolvi(api.FieldAdd, "gmshModelMeshFieldAdd");
    risolvi(api.FieldRemove, "gmshModelMeshFieldRemove");
    risolvi(api.FieldSetNumber, "gmshModelMeshFieldSetNumber");
    risolvi(api.FieldSetNumbers, "gmshModelMeshFieldSetNumbers");
    risolvi(api.FieldSetAsBackgroundMesh, "gmshModelMeshFieldSetAsBackgroundMesh");
    risolvi(api.Free, "gmshFree");
    risolvi(api.LoggerGetLastError, "gmshLoggerGetLastError");
    // An incomplete table is never returned: a null member would crash at its first call, possibly
    // after part of a model had been built.
    if (!completa) {
        ::dlclose(h);
        throw EMeshError(std::string("Generatore di mesh non utilizzabile: la libreria ") + libreria +
                         " non contiene la funzione " + mancante +
                         ". Installare la versione di gmsh con cui il programma è stato compilato.");
    }
    // Never closed: the mesher keeps its state for the whole run.
    return api;
}

// The library, opened on the mesher's thread at its first mesh; a failure
// is tried again at the next mesh (the user may install it meanwhile).
const TApiGmsh& ApiGmsh()
{
    // Stays empty when CaricaApiGmsh throws, because the assignment happens only after it returns;
    // that is what makes the next call try again. The test and the assignment have no lock, so
    // this relies on being called from one thread.
    static std::optional<TApiGmsh> api;
    if (!api)
        api = CaricaApiGmsh(MOVRA_GMSH_LIBRERIA);
    return *api;
}

// The calls this mesher makes, shaped as gmsh's C++ interface (same
// defaults), each failure thrown with the mesher's own message.
namespace Gmsh {

using vectorpair = std::vector<std::pair<int, int>>;

// Turns a gmsh error code into a std::runtime_error. The text is the library's last error when it
// can be read and is not empty, otherwise "errore" and the code; meshPolConForiEx later wraps it
// in an EMeshError.
void Verifica(int ierr)
{
    if (ierr == 0)
        return;
    std::string testo = "errore " + std::to_string(ierr);
    char* e = nullptr;
    int ierr2 = 0;
    ApiGmsh().LoggerGetLastError(&e, &ierr2);
    if (e) {
        if (ierr2 == 0 && *e)
            testo = e;
        // The message belongs to the caller once returned, so it is copied into testo first and
        // freed before the throw.
        ApiGmsh().Free(e);
    }
    throw std::runtime_error(testo);
}

// Calls a C function with the address of an error variable appended as last argument, which is
// where gmsh's C interface reports failure. The arguments must therefore match the C signature
// without that final pointer.
template <class F, class... A>
auto Chiama(F f, A... a)
{
    int ierr = 0;
    // A void result cannot be stored in a variable, so the two kinds of function need separate
    // branches chosen at compile time.
    if constexpr (std::is_void_v<decltype(f(a..., &ierr))>) {
        f(a..., &ierr);
        Verifica(ierr);
    } else {
        auto r = f(a..., &ierr);
        // Checked before returning, so a tag from a failed call never gets out.
        Verifica(ierr);
        return r;
    }
}

// Flattens (dimension, tag) pairs to the layout of the C interface: {(2,5),(1,7)} becomes 2,5,1,7.
// The length passed along with it counts integers, here 4, not pairs.
std::vector<int> Piatto(const vectorpair& v)
{
    std::vector<int> r;
    r.reserve(2 * v.size());
    for (const auto& p : v) {
        r.push_back(p.first);
        r.push_back(p.second);
    }
    return r;
}

// An array the library allocated, copied and freed.
template <class T>
std::vector<T> Prendi(T* p, std::size_t n)
{
    // A null pointer is accepted only together with n = 0, which gives an empty vector.
    std::vector<T> r(p, p + n);
    if (p)
        ApiGmsh().Free(p);
    return r;
}

// Inverse of Piatto for an array owned by the library; n counts integers, so n = 4 gives two
// pairs. Prendi has already freed p when the pairs are built.
vectorpair Coppie(int* p, std::size_t n)
{
    const std::vector<int> v = Prendi(p, n);
    vectorpair r;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        r.push_back({v[i], v[i + 1]});
    return r;
}

// Reads an array of nn arrays whose lengths are in n. Prendi frees each inner array, then the
// outer array and the array of lengths are freed, so none of the pointers may be used afterwards.
template <class T>
std::vector<std::vector<T>> PrendiVettori(T** p, std::size_t* n, std::size_t nn)
{
    std::vector<std::vector<T>> r;
    for (std::size_t i = 0; i < nn; ++i)
        r.push_back(Prendi(p[i], n[i]));
    if (p)
        ApiGmsh().Free(p);
    if (n)
        ApiGmsh().Free(n);
    return r;
}

// readConfigFiles decides whether gmsh reads the user's own settings, which could otherwise change
// the mesh from one machine to another.
void initialize(int argc, char** argv, bool readConfigFiles)
{
    Chiama(ApiGmsh().Initialize, argc, argv, readConfigFiles ? 1 : 0);
}

namespace option {
void setNumber(const std::string& nome, double valore)
{
    Chiama(ApiGmsh().OptionSetNumber, nome.c_str(), valore);
}
} // namespace option

namespace model {
void add(const std::string& nome)
{
    Chiama(ApiGmsh().ModelAdd, nome.c_str());
}
void remove()
{
    Chiama(ApiGmsh().ModelRemove);
}
// Replaces dimTags. With dim = -1 entities of every dimension are returned; the mesher asks for
// one dimension at a time.
void getEntities(vectorpair& dimTags, int dim = -1)
{
    int* p = nullptr;
    std::size_t n = 0;
    Chiama(ApiGmsh().ModelGetEntities, &p, &n, dim);
    dimTags = Coppie(p, n);
}
void getBoundary(const vectorpair& dimTags, vectorpair& outDimTags, bool combined = true, bool oriented = true,
                 bool recursive = false)
{
    // The input is flattened to a local vector before the call, so dimTags and outDimTags may be
    // the same object.
    std::vector<int> in = Piatto(dimTags);
    int* p = nullptr;
    std::size_t n = 0;
    Chiama(ApiGmsh().ModelGetBoundary, in.data(), in.size(), &p, &n, combined ? 1 : 0, oriented ? 1 : 0,
           recursive ? 1 : 0);
    outDimTags = Coppie(p, n);
}
// A point (dim 0) has no parameter, so callers pass an empty parametricCoord and get its x, y, z
// in coord.
void getValue(int dim, int tag, const std::vector<double>& parametricCoord, std::vector<double>& coord)
{
    std::vector<double> u = parametricCoord;
    double* p = nullptr;
    std::size_t n = 0;
    Chiama(ApiGmsh().ModelGetValue, dim, tag, u.data(), u.size(), &p, &n);
    coord = Prendi(p, n);
}

namespace occ {
// The tag -1 lets gmsh pick a free one, which is returned. Every call makes a new point, even at
// the coordinates of an existing one; the fragment operation is what later joins coincident ones.
int addPoint(double x, double y, double z, double meshSize = 0., int tag = -1)
{
    return Chiama(ApiGmsh().OccAddPoint, x, y, z, meshSize, tag);
}
int addLine(int startTag, int endTag, int tag = -1)
{
    return Chiama(ApiGmsh().OccAddLine, startTag, endTag, tag);
}
int addCurveLoop(const std::vector<int>& curveTags, int tag = -1)
{
    std::vector<int> c = curveTags;
    return Chiama(ApiGmsh().OccAddCurveLoop, c.data(), c.size(), tag);
}
int addPlaneSurface(const std::vector<int>& wireTags, int tag = -1)
{
    std::vector<int> w = wireTags;
    return Chiama(ApiGmsh().OccAddPlaneSurface, w.data(), w.size(), tag);
}
// Common body of cut and fragment, whose C functions have the same signature. outDimTagsMap
// receives one list of results for each input entity, objects first and then tools.
template <class F>
void Booleana(F f, const vectorpair& objectDimTags, const vectorpair& toolDimTags, vectorpair& outDimTags,
              std::vector<vectorpair>& outDimTagsMap, int tag, bool removeObject, bool removeTool)
{
    std::vector<int> o = Piatto(objectDimTags), t = Piatto(toolDimTags);
    int* out = nullptr;
    std::size_t outN = 0;
    int** mappa = nullptr;
    std::size_t* mappaN = nullptr;
    std::size_t mappaNN = 0;
    Chiama(f, o.data(), o.size(), t.data(), t.size(), &out, &outN, &mappa, &mappaN, &mappaNN, tag,
           removeObject ? 1 : 0, removeTool ? 1 : 0);
    outDimTags = Coppie(out, outN);
    outDimTagsMap.clear();
    for (std::size_t i = 0; i < mappaNN; ++i)
        outDimTagsMap.push_back(Coppie(mappa[i], mappaN[i]));
    // Coppie has freed the inner lists; the two outer arrays are separate allocations and are
    // released here.
    if (mappa)
        ApiGmsh().Free(mappa);
    if (mappaN)
        ApiGmsh().Free(mappaN);
}
// With the defaults both the objects and the tools are removed from the model and only the result
// remains, so the tags passed in must not be used afterwards.
void cut(const vectorpair& objectDimTags, const vectorpair& toolDimTags, vectorpair& outDimTags,
         std::vector<vectorpair>& outDimTagsMap, int tag = -1, bool removeObject = true, bool removeTool = true)
{
    Booleana(ApiGmsh().OccCut, objectDimTags, toolDimTags, outDimTags, outDimTagsMap, tag, removeObject, removeTool);
}
void fragment(const vectorpair& objectDimTags, const vectorpair& toolDimTags, vectorpair& outDimTags,
              std::vector<vectorpair>& outDimTagsMap, int tag = -1, bool removeObject = true,
              bool removeTool = true)
{
    Booleana(ApiGmsh().OccFragment, objectDimTags, toolDimTags, outDimTags, outDimTagsMap, tag, removeObject,
             removeTool);
}
// Shapes made through occ are invisible to getEntities and to the mesher until this runs, so it
// has to follow the last geometric operation.
void synchronize()
{
    Chiama(ApiGmsh().OccSynchronize);
}
} // namespace occ

namespace mesh {
// numNodes counts both ends of the curve: a curve in n divisions needs n + 1.
void setTransfiniteCurve(int tag, int numNodes, const std::string& meshType = "Progression", double coef = 1.)
{
    Chiama(ApiGmsh().MeshSetTransfiniteCurve, tag, numNodes, meshType.c_str(), coef);
}
// With no corner tags gmsh finds the corners itself, which suits a face bounded by four curves.
void setTransfiniteSurface(int tag, const std::string& arrangement = "Left",
                           const std::vector<int>& cornerTags = std::vector<int>())
{
    std::vector<int> c = cornerTags;
    Chiama(ApiGmsh().MeshSetTransfiniteSurface, tag, arrangement.c_str(), c.data(), c.size());
}
void setRecombine(int dim, int tag)
{
    Chiama(ApiGmsh().MeshSetRecombine, dim, tag);
}
void setSize(const vectorpair& dimTags, double size)
{
    std::vector<int> d = Piatto(dimTags);
    Chiama(ApiGmsh().MeshSetSize, d.data(), d.size(), size);
}
// An empty list clears the mesh of the whole model; the geometry stays.
void clear(const vectorpair& dimTags = vectorpair())
{
    std::vector<int> d = Piatto(dimTags);
    Chiama(ApiGmsh().MeshClear, d.data(), d.size());
}
void generate(int dim = 3)
{
    Chiama(ApiGmsh().MeshGenerate, dim);
}
// coord holds three values for each entry of nodeTags, in the same order. When
// returnParametricCoord is false parametricCoord comes back empty.
void getNodes(std::vector<std::size_t>& nodeTags, std::vector<double>& coord, std::vector<double>& parametricCoord,
              int dim = -1, int tag = -1, bool includeBoundary = false, bool returnParametricCoord = true)
{
    std::size_t* t = nullptr;
    double* c = nullptr;
    double* u = nullptr;
    std::size_t nt = 0, nc = 0, nu = 0;
    Chiama(ApiGmsh().MeshGetNodes, &t, &nt, &c, &nc, &u, &nu, dim, tag, includeBoundary ? 1 : 0,
           returnParametricCoord ? 1 : 0);
    nodeTags = Prendi(t, nt);
    coord = Prendi(c, nc);
    parametricCoord = Prendi(u, nu);
}
// The three results run in parallel by element type: nodeTags[k] lists the nodes of the elements
// of type elementTypes[k] one after the other, so it must be cut by the node count of that type.
void getElements(std::vector<int>& elementTypes, std::vector<std::vector<std::size_t>>& elementTags,
                 std::vector<std::vector<std::size_t>>& nodeTags, int dim = -1, int tag = -1)
{
    int* tipi = nullptr;
    std::size_t nTipi = 0;
    std::size_t** et = nullptr;
    std::size_t* etN = nullptr;
    std::size_t etNN = 0;
    std::size_t** nt = nullptr;
    std::size_t* ntN = nullptr;
    std::size_t ntNN = 0;
    Chiama(ApiGmsh().MeshGetElements, &tipi, &nTipi, &et, &etN, &etNN, &nt, &ntN, &ntNN, dim, tag);
    elementTypes = Prendi(tipi, nTipi);
    elementTags = PrendiVettori(et, etN, etNN);
    nodeTags = PrendiVettori(nt, ntN, ntNN);
}

namespace field {
int add(const std::string& fieldType, int tag = -1)
{
    return Chiama(ApiGmsh().FieldAdd, fieldType.c_str(), tag);
}
void remove(int tag)
{
    Chiama(ApiGmsh().FieldRemove, tag);
}
void setNumber(int tag, const std::string& opzione, double valore)
{
    Chiama(ApiGmsh().FieldSetNumber, tag, opzione.c_str(), valore);
}
// The values are doubles even when the option is a list of field tags, as for "FieldsList".
void setNumbers(int tag, const std::string& opzione, const std::vector<double>& valori)
{
    std::vector<double> v = valori;
    Chiama(ApiGmsh().FieldSetNumbers, tag, opzione.c_str(), v.data(), v.size());
}
void setAsBackgroundMesh(int tag)
{
    Chiama(ApiGmsh().FieldSetAsBackgroundMesh, tag);
}
} // namespace field
} // namespace mesh
} // namespace model
} // namespace Gmsh


// Plane point in double precision. Input and output coordinates are single precision; the geometry
// in between is computed on this type.
struct Pt {
    double x = 0, y = 0;
};
using Anello = std::vector<Pt>;

// Twice the signed area of the triangle o, a, b, positive when it turns counter-clockwise: (0,0),
// (1,0), (0,1) gives 1. Divided by the length of o-a it is the signed distance of b from that
// line, the form in which DaArray compares it with tol.
double Croce(const Pt& o, const Pt& a, const Pt& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Distance from a point to a closed segment. For p (5,3) and the segment (0,0)-(4,0), t is 20/16 =
// 1.25, clamped to 1, so the distance is measured from (4,0) and is about 3.16.
double DistSeg(const Pt& p, const Pt& a, const Pt& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // A segment of zero length leaves t at 0 and the result is the distance from a.
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Shoelace formula: positive for a counter-clockwise ring, negative for a clockwise one, zero for
// an empty one. Callers that want the size take the absolute value; LeggiMesh uses the sign.
double Area(const Anello& a)
{
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Pt &p = a[i], &q = a[(i + 1) % a.size()];
        s += p.x * q.y - q.x * p.y;
    }
    return s / 2;
}

// The modulo includes the side from the last vertex back to the first, because rings do not repeat
// their first point.
bool SulBordo(const Pt& p, const Anello& a, double tol)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (DistSeg(p, a[i], a[(i + 1) % a.size()]) <= tol)
            return true;
    return false;
}

// Strictly inside (the boundary is tested apart).
bool Interno(const Pt& p, const Anello& a)
{
    // Counts the sides crossed by a ray going right from p; an odd count is inside. Comparing with
    // > on both ends counts a vertex at the height of p for one side only, and excludes horizontal
    // sides, so the division below never has a zero divisor.
    bool dentro = false;
    for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
        if ((a[i].y > p.y) != (a[j].y > p.y)) {
            const double xc = a[j].x + (p.y - a[j].y) * (a[i].x - a[j].x) / (a[i].y - a[j].y);
            if (p.x < xc)
                dentro = !dentro;
        }
    return dentro;
}

// Whether two closed segments share a point (collinear overlaps included).
bool SiToccano(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double tol)
{
    // The four signs detect a proper crossing, where each segment has its ends strictly on
    // opposite sides of the other. Every other contact, collinear overlap included, puts an end of
    // one segment on the other, which the distances below find within tol.
    const double d1 = Croce(c, d, a), d2 = Croce(c, d, b), d3 = Croce(a, b, c), d4 = Croce(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    return DistSeg(a, c, d) <= tol || DistSeg(b, c, d) <= tol || DistSeg(c, a, b) <= tol ||
           DistSeg(d, a, b) <= tol;
}

// Converts an input array to a clean ring, or throws an EMeshError beginning with nome. The result
// has at least three distinct vertices, no repeated closing vertex, no self-contact and a non-zero
// area; its orientation stays as given.
Anello DaArray(int N, const TPointArrayS& P, const std::string& nome, double tol)
{
    if (N < 3)
        throw EMeshError(nome + " ha meno di tre vertici");
    // Checked before the loop, which would otherwise read past the fixed array.
    if (N > static_cast<int>(TPointArrayS::size()))
        throw EMeshError(nome + " ha più di 1001 vertici");
    Anello a;
    for (int i = 0; i < N; ++i) {
        const Pt p{P[i].X, P[i].Y};
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            throw EMeshError(nome + " ha coordinate non valide");
        // Compares with the last vertex kept, not with the last one read, so a run of very close
        // points cannot add up to a gap that goes unnoticed.
        if (a.empty() || std::hypot(p.x - a.back().x, p.y - a.back().y) > tol)
            a.push_back(p);
    }
    // A polygon closed by repeating its first vertex loses the copy here; otherwise the closing
    // side would have no length.
    while (a.size() > 1 && std::hypot(a.front().x - a.back().x, a.front().y - a.back().y) <= tol)
        a.pop_back();
    // Stays true only while every vertex lies within tol of the line through the first two. The
    // vertices of a flat ring are refused here, before sides are compared.
    bool allineati = true;
    for (std::size_t i = 2; i < a.size() && allineati; ++i)
        allineati = std::fabs(Croce(a[0], a[1], a[i])) <= tol * std::hypot(a[1].x - a[0].x, a[1].y - a[0].y);
    if (a.size() < 3 || allineati)
        throw EMeshError(nome + " non racchiude alcuna area");
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // The last side and side 0 are neighbours too, since the ring is closed.
            const bool adiacenti = j == i + 1 || (i == 0 && j == n - 1);
            if (adiacenti) {
                // Adjacent sides may only share their common vertex: a side
                // folding back on the previous one is a crossing too.
                const std::size_t k = (j == i + 1) ? i : j; // first side of the pair
                const Pt& a0 = a[k];
                const Pt& v = a[(k + 1) % n];
                const Pt& c1 = a[(k + 2) % n];
                // c1 close to the line of the first side and on the same side of v as a0 means the
                // path turns back on itself. With a0 (0,0) and v (10,0), c1 (4,0) gives a product
                // of 60 and is refused; c1 (15,0) gives -50 and is just a straight continuation.
                if (std::fabs(Croce(a0, v, c1)) <= tol * std::hypot(a0.x - v.x, a0.y - v.y) &&
                    (c1.x - v.x) * (a0.x - v.x) + (c1.y - v.y) * (a0.y - v.y) > 0)
                    throw EMeshError(nome + " si autointerseca");
                continue;
            }
            // Contact within tol counts as a crossing, so a vertex that merely touches a distant
            // side is refused as well.
            if (SiToccano(a[i], a[(i + 1) % n], a[j], a[(j + 1) % n], tol))
                throw EMeshError(nome + " si autointerseca");
        }
    if (std::fabs(Area(a)) <= tol * tol)
        throw EMeshError(nome + " non racchiude alcuna area");
    return a;
}

// Back to the single-precision record that CombinaPoligoni takes. The ring must fit the fixed
// array; rings from DaArray do, as it only drops vertices.
TpoligonoS APoligono(const Anello& a)
{
    TpoligonoS p;
    p.N = static_cast<int32_t>(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        p.P[static_cast<long long>(i)] = {static_cast<float>(a[i].x), static_cast<float>(a[i].y)};
    return p;
}

// Number of parts, at least 1, that keeps each part no longer than dim: 100 over 30 is 3.33 and
// gives 4. The 1e-6 absorbs rounding, so a quotient of 3.0000005 gives 3 and not 4.
int Divisioni(double L, double dim)
{
    const double q = L / dim;
    // Tested before the conversion to int, which a huge quotient would overflow.
    if (q > 1e6)
        throw EMeshError("Dimensione della mesh troppo piccola rispetto al poligono");
    return std::max(1, static_cast<int>(std::ceil(q - 1e-6)));
}

// Line mode: returns points only and leaves Quad empty. The given vertices are marked TPM_Contorno
// and the points added between them TPM_Interno; a side of 10 with dim 4 has 3 parts and so gets
// two added points.
TMeshOutput MeshLinea(int N, const TPointArrayS& P, double dim)
{
    if (N < 2)
        throw EMeshError("La linea da suddividere ha meno di due punti");
    if (N > static_cast<int>(TPointArrayS::size()))
        throw EMeshError("La linea da suddividere ha più di 1001 punti");
    TMeshOutput out;
    for (int i = 0; i < N; ++i) {
        out.Punti.push_back({P[i].X, P[i].Y, Umesh::TPM_Contorno});
        if (i + 1 == N)
            break;
        // Held in double so the interpolation is rounded to single precision once, when the point
        // is stored.
        const double x0 = P[i].X, y0 = P[i].Y, x1 = P[i + 1].X, y1 = P[i + 1].Y;
        const int n = Divisioni(std::hypot(x1 - x0, y1 - y0), dim);
        for (int k = 1; k < n; ++k) {
            const double t = static_cast<double>(k) / n;
            out.Punti.push_back({static_cast<float>(x0 + t * (x1 - x0)), static_cast<float>(y0 + t * (y1 - y0)),
                                 Umesh::TPM_Interno});
        }
    }
    return out;
}

// The region: outline less openings.
struct Regione {
    Anello contorno;
    std::vector<Anello> fori;
    // Distance within which a point counts as lying on a boundary. meshPolConForiEx replaces this
    // default, from the size of the coordinates, before the rings are built.
    double tol = 1e-3;

    bool SulContorno(const Pt& p) const { return SulBordo(p, contorno, tol); }
    bool SuForo(const Pt& p) const
    {
        for (const auto& f : fori)
            if (SulBordo(p, f, tol))
                return true;
        return false;
    }
    // Strictly inside, away from every boundary.
    bool Dentro(const Pt& p) const
    {
        // The boundary tests come first because Interno gives no dependable answer for a point
        // lying on a side.
        if (SulContorno(p) || SuForo(p) || !Interno(p, contorno))
            return false;
        for (const auto& f : fori)
            if (Interno(p, f))
                return false;
        return true;
    }
    // Accepts the edge of an opening but not its inside, which is how fixed points are checked.
    bool DentroOSulBordo(const Pt& p) const
    {
        if (SulContorno(p) || SuForo(p))
            return true;
        return Dentro(p);
    }
};

// The parts of a segment that run strictly inside the region.
void PezziInterni(const Pt& a, const Pt& b, const Regione& r, std::vector<std::pair<Pt, Pt>>& out)
{
    // Collects the parameters t in [0, 1] at which the segment meets a boundary, sorts them and
    // keeps the stretches whose midpoint is inside. From (-5,5) to (15,5) across a square of side
    // 10 at the origin the cuts are 0.25 and 0.75, and only (0,5)-(10,5) is added to out.
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    if (L <= r.tol)
        return;
    std::vector<double> t{0.0, 1.0};
    auto taglia = [&](const Anello& an) {
        for (std::size_t i = 0; i < an.size(); ++i) {
            const Pt &c = an[i], &d = an[(i + 1) % an.size()];
            const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
            const double den = rx * sy - ry * sx;
            // The determinant is the product of the two lengths and the sine of the angle between
            // them, so this threshold does not depend on the scale of the drawing.
            if (std::fabs(den) <= 1e-12 * L * std::hypot(sx, sy)) {
                // Parallel: the side's ends that lie on the segment split it.
                for (const Pt& q : {c, d})
                    if (DistSeg(q, a, b) <= r.tol)
                        t.push_back(((q.x - a.x) * rx + (q.y - a.y) * ry) / (L * L));
                continue;
            }
            // u is the position of the crossing along a-b and v along the side c-d.
            const double u = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
            const double v = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
            // v has a small margin so that a crossing exactly at a vertex is not lost by rounding
            // on both sides that meet there. Finding it twice does no harm: the stretch between
            // equal cuts is dropped below.
            if (u > 0 && u < 1 && v >= -1e-9 && v <= 1 + 1e-9)
                t.push_back(u);
        }
    };
    taglia(r.contorno);
    for (const auto& f : r.fori)
        taglia(f);
    std::sort(t.begin(), t.end());
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        // A side's end accepted within tol can project slightly outside the segment, hence the
        // clamp.
        const double t0 = std::clamp(t[k], 0.0, 1.0), t1 = std::clamp(t[k + 1], 0.0, 1.0);
        if ((t1 - t0) * L <= r.tol)
            continue;
        const Pt p0{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)};
        const Pt p1{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)};
        // No boundary is crossed between two consecutive cuts, so the midpoint speaks for the
        // whole stretch. A stretch running along a boundary has its midpoint on it and is left
        // out.
        const Pt m{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
        if (r.Dentro(m))
            out.push_back({p0, p1});
    }
}

struct Mesh {
    // The elements refer to this list by zero-based position, so points may be appended but not
    // reordered or removed.
    std::vector<Pt> punti;
    std::vector<std::vector<int>> elementi; // 3 or 4 indices
};

// A counter-clockwise element is refused when a corner angle (degrees) lies
// in [angMin, angMax] (three corners aligned) or beyond angMax (re-entrant),
// or when a side has no length.
bool ElementoValido(const std::vector<Pt>& v, double angMin, double angMax)
{
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt &a = v[(i + n - 1) % n], &b = v[i], &c = v[(i + 1) % n];
        const double ux = c.x - b.x, uy = c.y - b.y, wx = a.x - b.x, wy = a.y - b.y;
        // Needed before the angle: atan2(0, 0) is 0, which would pass the limits below.
        if (std::hypot(ux, uy) == 0 || std::hypot(wx, wy) == 0)
            return false;
        // Angle from the next side to the previous one, measured through the interior when the
        // element is counter-clockwise: at (0,0) with next (1,0) and previous (0,1) it is 90.
        double ang = std::atan2(ux * wy - uy * wx, ux * wx + uy * wy) * 180.0 / 3.14159265358979323846;
        // atan2 returns values down to -180; a re-entrant corner comes out negative, for instance
        // -90, and becomes 270.
        if (ang < 0)
            ang += 360.0;
        if (ang >= angMin && ang <= angMax)
            return false; // degenerate
        if (ang > angMax)
            return false; // re-entrant
    }
    return true;
}

// Splits triangles into three quadrilaterals and quadrilaterals into four,
// through the edge midpoints (shared by neighbours) and the centres.
Mesh Suddividi(const Mesh& m)
{
    Mesh r;
    // The original points keep their positions, so the indices in m.elementi remain valid in the
    // result; the centres and midpoints are appended after them.
    r.punti = m.punti;
    // Keyed by the two end indices in increasing order, so neighbours that run along the same edge
    // in opposite directions find the same midpoint. Without it the split elements would not be
    // joined.
    std::map<std::pair<int, int>, int> medi;
    auto medio = [&](int a, int b) {
        const auto k = std::minmax(a, b);
        auto it = medi.find(k);
        if (it != medi.end())
            return it->second;
        r.punti.push_back({(m.punti[a].x + m.punti[b].x) / 2, (m.punti[a].y + m.punti[b].y) / 2});
        const int id = static_cast<int>(r.punti.size()) - 1;
        medi[k] = id;
        return id;
    };
    for (const auto& e : m.elementi) {
        Pt c{0, 0};
        for (int i : e) {
            c.x += m.punti[i].x / e.size();
            c.y += m.punti[i].y / e.size();
        }
        r.punti.push_back(c);
        const int ic = static_cast<int>(r.punti.size()) - 1;
        const std::size_t n = e.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int prev = e[(i + n - 1) % n], cur = e[i], next = e[(i + 1) % n];
            // One quadrilateral for each corner: corner, midpoint of the next side, centre,
            // midpoint of the previous side, which keeps the element's orientation. A single
            // triangle goes from 3 points to 7 (3 corners, 1 centre, 3 midpoints) and gives 3
            // quadrilaterals.
            r.elementi.push_back({cur, medio(cur, next), ic, medio(prev, cur)});
        }
    }
    return r;
}

// The generator is not thread-safe and its result depends on the thread that
// runs it (it orders some of its data by memory address, and every thread
// has its own heap): every mesh is made on one worker thread, in turn, so
// that the same polygon gives the same mesh whoever asks.
class EsecutoreGmsh {
public:
    EsecutoreGmsh() : lavoratore_([this] { Ciclo(); }) {}
    // Lets the worker finish the jobs already queued, then waits for it. The flag is set under the
    // mutex so that the worker cannot miss it between testing its condition and going to sleep.
    ~EsecutoreGmsh()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            fine_ = true;
        }
        cv_.notify_all();
        lavoratore_.join();
    }
    template <class F>
    auto Esegui(F f) -> decltype(f())
    {
        // The task stores either the result or the exception of f, so an EMeshError thrown on the
        // worker is thrown again to the caller by get(). Esegui must not be called from within a
        // job: the worker would wait for itself.
        std::packaged_task<decltype(f())()> compito(std::move(f));
        auto futuro = compito.get_future();
        {
            std::lock_guard<std::mutex> l(m_);
            // std::function needs something copyable and a packaged_task can only be moved, so the
            // queue holds a reference to the local one; the caller stays blocked in get() until
            // its result is ready.
            coda_.push_back([&compito] { compito(); });
        }
        cv_.notify_one();
        return futuro.get();
    }

private:
    void Ciclo()
    {
        for (;;) {
            std::function<void()> lavoro;
            {
                std::unique_lock<std::mutex> l(m_);
                cv_.wait(l, [this] { return fine_ || !coda_.empty(); });
                // Reached with an empty queue only when fine_ is set, so pending jobs are run
                // before the thread ends.
                if (coda_.empty())
                    return;
                lavoro = std::move(coda_.front());
                coda_.pop_front();
            }
            // Run without the lock, so other threads can add their jobs while a mesh is being
            // made.
            lavoro();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> coda_;
    bool fine_ = false;
    // Declared last because members are built in this order: the thread starts using the mutex,
    // the condition, the queue and the flag as soon as it exists.
    std::thread lavoratore_;
};

EsecutoreGmsh& Esecutore()
{
    // Created, with its thread, at the first request for a mesh, and shared by every later one.
    static EsecutoreGmsh e;
    return e;
}

// Copies the current gmsh model's mesh into a Mesh, replacing gmsh's node tags with consecutive
// indices. Points that no surface element uses are left out, and elements come out
// counter-clockwise as ElementoValido requires.
Mesh LeggiMesh()
{
    Mesh m;
    std::vector<std::size_t> tagNodi;
    std::vector<double> coord, param;
    Gmsh::model::mesh::getNodes(tagNodi, coord, param, -1, -1, false, false);
    std::map<std::size_t, int> indice;
    std::vector<int> tipi;
    std::vector<std::vector<std::size_t>> tagElem, nodiElem;
    Gmsh::model::mesh::getElements(tipi, tagElem, nodiElem, 2, -1);
    // Maps a node tag to its plane position; coord has x, y, z for each node and z is dropped.
    std::map<std::size_t, Pt> posizione;
    for (std::size_t i = 0; i < tagNodi.size(); ++i)
        posizione[tagNodi[i]] = {coord[3 * i], coord[3 * i + 1]};
    // Points in the order of their tags, only those that elements use.
    std::vector<std::size_t> usati;
    for (std::size_t k = 0; k < tipi.size(); ++k)
        usati.insert(usati.end(), nodiElem[k].begin(), nodiElem[k].end());
    std::sort(usati.begin(), usati.end());
    // Neighbouring elements repeat their common nodes; after the sort duplicates are adjacent, so
    // each node becomes one point.
    usati.erase(std::unique(usati.begin(), usati.end()), usati.end());
    for (std::size_t t : usati) {
        auto it = posizione.find(t);
        if (it == posizione.end())
            throw EMeshError("Mesh incoerente: nodo senza coordinate");
        // The index is the size before the point is added, so it is the position the point is
        // about to take.
        indice[t] = static_cast<int>(m.punti.size());
        m.punti.push_back(it->second);
    }
    for (std::size_t k = 0; k < tipi.size(); ++k) {
        std::size_t nn;
        if (tipi[k] == 2)
            nn = 3;
        else if (tipi[k] == 3)
            nn = 4;
        else
            throw EMeshError("Mesh con elementi di tipo non previsto");
        // Cuts the flat node list into groups of nn: eight entries of type 3 make two
        // quadrilaterals, starting at 0 and 4.
        for (std::size_t e = 0; e + nn <= nodiElem[k].size(); e += nn) {
            std::vector<int> el;
            for (std::size_t j = 0; j < nn; ++j)
                el.push_back(indice[nodiElem[k][e + j]]);
            m.elementi.push_back(el);
        }
    }
    // Counter-clockwise in the plane.
    for (auto& el : m.elementi) {
        Anello a;
        for (int i : el)
            a.push_back(m.punti[i]);
        if (Area(a) < 0)
            std::reverse(el.begin(), el.end());
    }
    return m;
}

// Checks every element's corners; an empty mesh is not valid. soloQuad is meaningful only when the
// result is true, because the loop stops at the first bad element and later triangles are not
// seen.
bool MeshValida(const Mesh& m, double angMin, double angMax, bool& soloQuad)
{
    soloQuad = true;
    for (const auto& el : m.elementi) {
        if (el.size() != 4)
            soloQuad = false;
        std::vector<Pt> v;
        for (int i : el)
            v.push_back(m.punti[i]);
        if (!ElementoValido(v, angMin, angMax))
            return false;
    }
    return !m.elementi.empty();
}

} // namespace

// Checks that a library can be opened and is complete, throwing EMeshError if not. The table is
// discarded and ApiGmsh's own is not touched, so this does not choose the library used for
// meshing.
void ApriGeneratoreMesh(const char* libreria)
{
    (void)CaricaApiGmsh(libreria);
}

Umesh::TMeshOutput meshPolConFori(int N, const TPointArrayS& P, const TVetPointS& PuntiFissi,
                                  const TVetPoligonoS& LineeInterne, const TVetPoligonoS& Fori,
                                  double Dimensione, int Opzione, uint16_t Modo, double Fattore,
                                  double AngMin, double AngMax)
{
    // Asks for quadrilaterals with a limit of ten million elements; Misti and Zone take the
    // default arguments of the declaration.
    return meshPolConForiEx(N, P, PuntiFissi, LineeInterne, Fori, Dimensione, Opzione, Modo, Fattore,
                            AngMin, AngMax, true, 10000000);
}

// Validates the input, cuts lines and zones to the region, runs the gmsh job on the worker thread
// and labels the points it returns. The cheap checks all come before the job, so bad input is
// refused without opening the library.
Umesh::TMeshOutput meshPolConForiEx(int N, const TPointArrayS& P, const TVetPointS& PuntiFissi,
                                    const TVetPoligonoS& LineeInterne, const TVetPoligonoS& Fori,
                                    double Dimensione, int Opzione, uint16_t Modo, double Fattore,
                                    double AngMin, double AngMax, bool Quadrilateri, double MaxElementi,
                                    bool Misti, const std::vector<TZonaRaffinata>& Zone)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(Dimensione > 0) || !std::isfinite(Dimensione))
        throw EMeshError("Dimensione della mesh non valida");
    if (Modo == ModoLinea)
        return MeshLinea(N, P, Dimensione);
    if (Modo != ModoPoligono)
        throw EMeshError("Modo di suddivisione non previsto: " + std::to_string(Modo));
    if (!(Fattore > 0) || !std::isfinite(Fattore))
        throw EMeshError("Fattore della dimensione della mesh non valido");
    if (Opzione < 0 || Opzione > 100)
        throw EMeshError("Numero di passate di regolarizzazione non valido");
    // The ranges guarantee that a straight corner (180) always falls in the refused band while a
    // right angle is always accepted.
    if (!(AngMin > 90 && AngMin <= 180) || !(AngMax >= 180 && AngMax < 360))
        throw EMeshError("Angoli limite degli elementi non validi");

    Regione r;
    {
        // Tolerance: a thousandth of a cm, more on large plans (Single data).
        double diag = 0;
        // N is clamped because this loop runs before DaArray has checked it. With a farthest
        // vertex 100000 from the origin the tolerance becomes 0.001 + 0.01 = 0.011.
        for (int i = 0; i < std::min(std::max(N, 0), static_cast<int>(TPointArrayS::size())); ++i)
            diag = std::max(diag, std::hypot(double(P[i].X), double(P[i].Y)));
        r.tol = 1e-3 + 1e-7 * diag;
    }
    r.contorno = DaArray(N, P, "Il contorno del poligono", r.tol);
    for (std::size_t k = 0; k < Fori.size(); ++k) {
        const std::string nome = "Il foro " + std::to_string(k + 1);
        Anello f = DaArray(Fori[k].N, Fori[k].P, nome, r.tol);
        TVetPoligonoS ris;
        std::vector<Ucombinapoligoni::TVetEtichette> et;
        // Only the return code matters here; the combined polygons in ris are not used, and the
        // opening itself is removed later by gmsh.
        if (Ucombinapoligoni::CombinaPoligoni(TVetPoligonoS{APoligono(r.contorno)}, TVetPoligonoS{APoligono(f)},
                                              Ucombinapoligoni::OpIntersezione, ris, et) != 0)
            throw EMeshError(nome + " è esterno al contorno del poligono");
        r.fori.push_back(std::move(f));
    }
    {
        // Estimate made before meshing: net area over the square of the inner element size, so
        // 1000 by 1000 at size 50 counts 400. The real number is compared with the limit again at
        // the end.
        double area = std::fabs(Area(r.contorno));
        for (const auto& f : r.fori)
            area -= std::fabs(Area(f));
        const double lato = Dimensione * Fattore;
        if (!(MaxElementi >= 1) || area / (lato * lato) > MaxElementi)
            throw EMeshError("La mesh supererebbe il numero massimo di elementi: dimensione troppo piccola");
    }
    std::vector<Pt> fissi;
    for (std::size_t k = 0; k < PuntiFissi.size(); ++k) {
        const Pt p{PuntiFissi[k].X, PuntiFissi[k].Y};
        if (!r.DentroOSulBordo(p))
            throw EMeshError("Il punto fisso " + std::to_string(k + 1) + " è esterno al poligono");
        fissi.push_back(p);
    }
    std::vector<std::pair<Pt, Pt>> pezzi;
    for (const auto& l : LineeInterne) {
        if (l.N < 0 || l.N > static_cast<int>(TPointArrayS::size()))
            throw EMeshError("Linea interna con un numero di punti non valido");
        // A line of zero or one point has no segment and adds nothing.
        for (int i = 0; i + 1 < l.N; ++i)
            PezziInterni({l.P[i].X, l.P[i].Y}, {l.P[i + 1].X, l.P[i + 1].Y}, r, pezzi);
    }

    // The zones' outlines and centre lines, as the parts inside the region,
    // each with its zone.
    std::vector<std::pair<Pt, Pt>> pezziZona;
    // Runs parallel to pezziZona: entry i is the index in Zone of the zone that piece i belongs
    // to.
    std::vector<std::size_t> zonaDelPezzo;
    for (std::size_t k = 0; k < Zone.size(); ++k) {
        const TZonaRaffinata& z = Zone[k];
        if (!std::isfinite(z.X) || !std::isfinite(z.Y) || !(z.Lx > 0) || !(z.Ly > 0) || !(z.Dimensione > 0) ||
            !std::isfinite(z.Lx) || !std::isfinite(z.Ly) || !std::isfinite(z.Dimensione))
            throw EMeshError("La zona di infittimento " + std::to_string(k + 1) + " non è valida");
        // A zone is given by its centre and its full side lengths.
        const double x0 = z.X - z.Lx / 2, x1 = z.X + z.Lx / 2, y0 = z.Y - z.Ly / 2, y1 = z.Y + z.Ly / 2;
        // Four sides and the two centre lines. The centre lines divide the zone into quarters,
        // which are recognised further on as faces with four zone curves.
        const Pt lati[6][2] = {{{x0, y0}, {x1, y0}}, {{x1, y0}, {x1, y1}}, {{x1, y1}, {x0, y1}},
                               {{x0, y1}, {x0, y0}}, {{x0, z.Y}, {x1, z.Y}}, {{z.X, y0}, {z.X, y1}}};
        for (const auto& l : lati) {
            PezziInterni(l[0], l[1], r, pezziZona);
            // resize fills only the entries it adds, so the pieces just appended get k and earlier
            // ones keep theirs; a segment wholly outside the region adds none.
            zonaDelPezzo.resize(pezziZona.size(), k);
        }
    }
    {
        // Their elements count in the bound on the number of elements.
        double extra = 0;
        const double lato = Dimensione * Fattore;
        // A zone of 100 by 50 with size 10 adds 50 * 9 = 450 to the estimate.
        for (const auto& z : Zone)
            extra += z.Lx * z.Ly / (z.Dimensione * z.Dimensione) * 9;
        double area = std::fabs(Area(r.contorno));
        for (const auto& f : r.fori)
            area -= std::fabs(Area(f));
        if (!Zone.empty() && area / (lato * lato) + extra > MaxElementi)
            throw EMeshError("La mesh supererebbe il numero massimo di elementi: dimensione troppo piccola");
    }
    // Finds a zone with a side or centre line passing through p, preferring the smallest element
    // size where several meet. k is written only when the result is true.
    auto zonaDiPunto = [&](const Pt& p, std::size_t& k) {
        bool trovata = false;
        for (std::size_t i = 0; i < pezziZona.size(); ++i)
            if (DistSeg(p, pezziZona[i].first, pezziZona[i].second) <= r.tol &&
                (!trovata || Zone[zonaDelPezzo[i]].Dimensione < Zone[k].Dimensione)) {
                k = zonaDelPezzo[i];
                trovata = true;
            }
        return trovata;
    };
    // A given inner line that coincides with a zone's line takes precedence: its curves keep the
    // polygon's own division.
    auto suLineaData = [&](const Pt& p) {
        for (const auto& pz : pezzi)
            if (DistSeg(p, pz.first, pz.second) <= r.tol)
                return true;
        return false;
    };

    // Captures by reference, which holds because Esegui does not return before the job has
    // produced its result.
    const Mesh mesh = Esecutore().Esegui([&]() -> Mesh {
        // These two statics are used only inside jobs, on the worker thread, and so need no lock.
        static bool inizializzato = false;
        static long contatore = 0;
        Mesh mesh;
        try {
            if (!inizializzato) {
                Gmsh::initialize(0, nullptr, false);
                Gmsh::option::setNumber("General.Terminal", 0);
                Gmsh::option::setNumber("General.NumThreads", 1);
                // Set after the last setup call, so a failure on the way leaves it false and the
                // next mesh starts the setup again.
                inizializzato = true;
            }
            // The counter gives each job a model name of its own, even if an earlier model could
            // not be removed.
            Gmsh::model::add("movra_mesh_" + std::to_string(++contatore));
            // The zones' size fields go with the model: the next polygon
            // meshes without them.
            std::vector<int> campi;
            // Cleans up on every way out of the block, exceptions included. It holds campi by
            // reference, so it also sees the fields added after it was built.
            struct Pulizia {
                std::vector<int>& campi;
                ~Pulizia()
                {
                    // An exception leaving a destructor would end the program, so a failed
                    // clean-up is swallowed.
                    try {
                        for (int f : campi)
                            Gmsh::model::mesh::field::remove(f);
                        Gmsh::model::remove();
                    } catch (...) {
                    }
                }
            } pulizia{campi};
            namespace occ = Gmsh::model::occ;
            // Builds a plane face from a ring, with a line from the last point back to the first,
            // and returns its tag.
            auto faccia = [&](const Anello& a) {
                std::vector<int> pt, ln;
                for (const Pt& p : a)
                    pt.push_back(occ::addPoint(p.x, p.y, 0));
                for (std::size_t i = 0; i < pt.size(); ++i)
                    ln.push_back(occ::addLine(pt[i], pt[(i + 1) % pt.size()]));
                return occ::addPlaneSurface({occ::addCurveLoop(ln)});
            };
            Gmsh::vectorpair oggetti{{2, faccia(r.contorno)}}, out;
            std::vector<Gmsh::vectorpair> mappa;
            if (!r.fori.empty()) {
                Gmsh::vectorpair attrezzi;
                for (const auto& f : r.fori)
                    attrezzi.push_back({2, faccia(f)});
                occ::cut(oggetti, attrezzi, out, mappa);
                // cut may leave several separate faces, or none; its results replace the outline's
                // face as the objects to be fragmented.
                oggetti.clear();
                for (const auto& dt : out)
                    if (dt.first == 2)
                        oggetti.push_back(dt);
                if (oggetti.empty())
                    throw EMeshError("Le aperture coprono l'intero poligono");
            }
            // Points and lines the mesh must pass through. Fragmenting the faces with them splits
            // the geometry wherever they meet, so that nodes and element sides follow them.
            Gmsh::vectorpair attrezzi;
            for (const Pt& p : fissi)
                attrezzi.push_back({0, occ::addPoint(p.x, p.y, 0)});
            for (const auto& pz : pezzi)
                attrezzi.push_back({1, occ::addLine(occ::addPoint(pz.first.x, pz.first.y, 0),
                                                    occ::addPoint(pz.second.x, pz.second.y, 0))});
            for (const auto& pz : pezziZona)
                attrezzi.push_back({1, occ::addLine(occ::addPoint(pz.first.x, pz.first.y, 0),
                                                    occ::addPoint(pz.second.x, pz.second.y, 0))});
            if (!attrezzi.empty())
                occ::fragment(oggetti, attrezzi, out, mappa);
            occ::synchronize();

            // Division of every curve. A face has a mesh of quadrilaterals only
            // when the divisions of its boundary add up to an even count (inner
            // lines that only lie in a face count twice and do not matter).
            Gmsh::vectorpair curve;
            // The boolean operations may renumber entities, so the curves are read back from the
            // model and classified by position, not by the tags used to build them.
            Gmsh::model::getEntities(curve, 1);
            struct Curva {
                int tag;
                // Distance between the two ends, which is the length because every curve here is
                // made of straight lines.
                double L;
                int n;
                int tipo; // 1 outline, 2 opening, 4 inner, 8 a zone's own
            };
            std::vector<Curva> cs;
            // From a curve's tag to its position in cs, used to link each face to its boundary
            // curves.
            std::map<int, std::size_t> perTag;
            for (const auto& c : curve) {
                Gmsh::vectorpair estremi;
                Gmsh::model::getBoundary({c}, estremi, false, false, false);
                std::vector<Pt> e;
                for (const auto& q : estremi) {
                    std::vector<double> xyz;
                    // The tag may carry an orientation sign, which abs removes.
                    Gmsh::model::getValue(0, std::abs(q.second), {}, xyz);
                    e.push_back({xyz[0], xyz[1]});
                }
                if (e.size() != 2)
                    throw EMeshError("Geometria della mesh non prevista: curva chiusa");
                // After the fragmenting no curve crosses a boundary or another line part-way, so
                // its midpoint is enough to tell where it lies.
                const Pt m{(e[0].x + e[1].x) / 2, (e[0].y + e[1].y) / 2};
                Curva cv{c.second, std::hypot(e[1].x - e[0].x, e[1].y - e[0].y), 0, 4};
                if (r.SulContorno(m))
                    cv.tipo = 1;
                else if (r.SuForo(m))
                    cv.tipo = 2;
                // Boundary and inner curves are divided by Dimensione alone; Fattore acts only on
                // the size of the elements inside.
                cv.n = Divisioni(cv.L, Dimensione);
                std::size_t zona = 0;
                // A curve becomes a zone's own only if it lies on neither a boundary nor a given
                // line; it is then divided by the zone's size.
                if (cv.tipo == 4 && !suLineaData(m) && zonaDiPunto(m, zona)) {
                    cv.tipo = 8;
                    cv.n = Divisioni(cv.L, Zone[zona].Dimensione);
                }
                perTag[cv.tag] = cs.size();
                cs.push_back(cv);
            }
            Gmsh::vectorpair facce;
            Gmsh::model::getEntities(facce, 2);
            // Parallel to facce: bordi[i] lists the positions in cs of the curves around facce[i].
            std::vector<std::vector<std::size_t>> bordi;
            for (const auto& f : facce) {
                Gmsh::vectorpair b;
                Gmsh::model::getBoundary({f}, b, false, false, false);
                std::vector<std::size_t> lati;
                for (const auto& c : b) {
                    auto it = perTag.find(std::abs(c.second));
                    if (it != perTag.end())
                        lati.push_back(it->second);
                }
                bordi.push_back(lati);
            }
            // An odd face gets one more division on its opening sides first, then
            // on its outline (one point not shared with a neighbour either way),
            // and only when it has neither on one of its inner lines, which also
            // flips the face beyond: repeat until every face is even.
            for (std::size_t giro = 0; Quadrilateri && !Misti && giro < 4 * bordi.size() + 4; ++giro) {
                bool pari = true;
                // Corrects the first odd face found and then leaves the loop, since one more
                // division on a shared curve also changes the neighbour's sum; the next pass
                // counts again from the start. The limit on the passes guarantees an end.
                for (const auto& lati : bordi) {
                    int somma = 0;
                    for (std::size_t k : lati)
                        somma += cs[k].n;
                    if (somma % 2 == 0)
                        continue;
                    pari = false;
                    Curva* scelta = nullptr;
                    // Within a kind the curve with the longest divisions is chosen: length 100 in
                    // 3 parts (33.3) goes before 60 in 2 parts (30) and becomes 4 parts. Kind 8 is
                    // not in the list, so the zones' own lines keep their counts.
                    for (int tipo : {2, 1, 4}) {
                        for (std::size_t k : lati)
                            if (cs[k].tipo == tipo && (!scelta || cs[k].L / cs[k].n > scelta->L / scelta->n))
                                scelta = &cs[k];
                        if (scelta)
                            break;
                    }
                    if (scelta)
                        ++scelta->n;
                    break;
                }
                if (pari)
                    break;
            }
            // Fixes the nodes on every curve, so the sizes set below govern the interior only.
            for (const auto& cv : cs)
                Gmsh::model::mesh::setTransfiniteCurve(cv.tag, cv.n + 1);
            Gmsh::vectorpair punti;
            Gmsh::model::getEntities(punti, 0);
            Gmsh::model::mesh::setSize(punti, Dimensione * Fattore);
            if (!Zone.empty()) {
                // The zones' points take their size; the elements grow from
                // it back to the polygon's over twice the zone's larger side.
                for (const auto& q : punti) {
                    // Points on a zone's line are given the smaller of the two sizes, so a zone
                    // can refine the mesh but never coarsen it.
                    std::vector<double> xyz;
                    Gmsh::model::getValue(0, q.second, {}, xyz);
                    std::size_t k = 0;
                    if (zonaDiPunto({xyz[0], xyz[1]}, k))
                        Gmsh::model::mesh::setSize({q}, std::min(Zone[k].Dimensione, Dimensione * Fattore));
                }
                namespace field = Gmsh::model::mesh::field;
                // The box field tags, kept as doubles because that is the type setNumbers takes.
                std::vector<double> scatole;
                for (const auto& z : Zone) {
                    // Each zone is a box with its own size inside and the polygon's outside. The
                    // range from -1 to 1 in z only has to contain the plane z = 0.
                    const int f = field::add("Box");
                    field::setNumber(f, "VIn", std::min(z.Dimensione, Dimensione * Fattore));
                    field::setNumber(f, "VOut", Dimensione * Fattore);
                    field::setNumber(f, "XMin", z.X - z.Lx / 2);
                    field::setNumber(f, "XMax", z.X + z.Lx / 2);
                    field::setNumber(f, "YMin", z.Y - z.Ly / 2);
                    field::setNumber(f, "YMax", z.Y + z.Ly / 2);
                    field::setNumber(f, "ZMin", -1);
                    field::setNumber(f, "ZMax", 1);
                    // Width of the transition around the box: for a zone of 100 by 50 it is 200.
                    field::setNumber(f, "Thickness", 2 * std::max(z.Lx, z.Ly));
                    scatole.push_back(f);
                    campi.push_back(f);
                }
                // Where boxes or their transitions overlap the smallest size wins. This field is
                // also listed in campi, so that Pulizia removes it with the others.
                const int minimo = field::add("Min");
                campi.push_back(minimo);
                field::setNumbers(minimo, "FieldsList", scatole);
                field::setAsBackgroundMesh(minimo);
                // A quarter of a zone (four sides of its own) is a regular grid.
                for (std::size_t i = 0; i < facce.size(); ++i) {
                    // A quarter trimmed by the outline, an opening or a given line has a side of
                    // another kind or a different number of sides, and is meshed freely like the
                    // rest.
                    bool propria = bordi[i].size() == 4;
                    for (std::size_t k : bordi[i])
                        propria = propria && cs[k].tipo == 8;
                    if (propria) {
                        Gmsh::model::mesh::setTransfiniteSurface(facce[i].second);
                        if (Quadrilateri)
                            Gmsh::model::mesh::setRecombine(2, facce[i].second);
                    }
                }
            }
            // gmsh options are global and outlive the model, so they are set again for each
            // polygon and nothing carries over from the previous call.
            Gmsh::option::setNumber("Mesh.MeshSizeMax", Dimensione * Fattore);
            Gmsh::option::setNumber("Mesh.MeshSizeMin", 0);
            Gmsh::option::setNumber("Mesh.MeshSizeFromCurvature", 0);
            Gmsh::option::setNumber("Mesh.RecombineAll", Quadrilateri ? 1 : 0);
            Gmsh::option::setNumber("Mesh.RecombinationAlgorithm", 1);
            Gmsh::option::setNumber("Mesh.SubdivisionAlgorithm", 0);
            // First-order elements have nodes only at their corners; LeggiMesh refuses other
            // types.
            Gmsh::option::setNumber("Mesh.ElementOrder", 1);
            // At least one smoothing pass is always made: Opzione 0 gives 1, Opzione 10 gives 11.
            Gmsh::option::setNumber("Mesh.Smoothing", 1 + Opzione);

            // Algorithms tried in turn; a mesh that keeps some triangles is
            // split into quadrilaterals only when no algorithm gives quads alone.
            Mesh riserva;
            bool haRiserva = false;
            bool fatto = false;
            // (Not the frontal algorithm for quadrilaterals, 8: the gmsh of
            // Debian 12 crashes in it without a background field.)
            // A mixed mesh takes the algorithm that leaves the fewest triangles.
            std::size_t menoTriangoli = 0;
            // Only a mesh refused by MeshValida, or one that still has triangles where they
            // matter, leads to the next algorithm; an exception from gmsh ends the whole job.
            for (int algoritmo : {6, 5, 1}) {
                // Removes the nodes and elements of the previous attempt, which LeggiMesh would
                // otherwise be able to read again.
                Gmsh::model::mesh::clear();
                Gmsh::option::setNumber("Mesh.Algorithm", algoritmo);
                // The same polygon must give the same mesh on every call: the
                // generator's random perturbations restart from one seed.
                Gmsh::option::setNumber("Mesh.RandomSeed", 1);
                Gmsh::model::mesh::generate(2);
                Mesh m = LeggiMesh();
                bool soloQuad = false;
                if (!MeshValida(m, AngMin, AngMax, soloQuad))
                    continue;
                // A mixed mesh with triangles is only a candidate, so the remaining algorithms are
                // still tried. If one of them gives quadrilaterals alone, the branch below
                // replaces the candidate and stops.
                if (Misti && Quadrilateri && !soloQuad) {
                    std::size_t tri = 0;
                    for (const auto& el : m.elementi)
                        tri += el.size() == 3;
                    if (!fatto || tri < menoTriangoli) {
                        menoTriangoli = tri;
                        mesh = std::move(m);
                        fatto = true;
                    }
                    continue;
                }
                if (soloQuad || !Quadrilateri || Misti) {
                    mesh = std::move(m);
                    fatto = true;
                    break;
                }
                // Keeps the first valid mesh with triangles, in the order of the algorithms, as
                // the one to split.
                if (!haRiserva) {
                    riserva = std::move(m);
                    haRiserva = true;
                }
            }
            // Suddividi halves the sides and multiplies the elements by three or four, and its new
            // corners have not been checked, so the result goes through MeshValida again.
            if (!fatto && haRiserva) {
                mesh = Suddividi(riserva);
                bool soloQuad = false;
                fatto = MeshValida(mesh, AngMin, AngMax, soloQuad) && soloQuad;
            }
            if (!fatto)
                throw EMeshError("Impossibile generare una mesh di quadrilateri validi per il poligono");
        } catch (const EMeshError&) {
            // EMeshError already carries a message for the user and passes unchanged; the handler
            // after it adds a prefix to the others, such as the runtime_error from Verifica.
            throw;
        } catch (const std::exception& e) {
            throw EMeshError(std::string("Errore del generatore di mesh: ") + e.what());
        } catch (...) {
            throw EMeshError("Errore del generatore di mesh");
        }
        return mesh;
    });

    TMeshOutput out;
    auto suLinea = [&](const Pt& p) {
        for (const auto& pz : pezzi)
            if (DistSeg(p, pz.first, pz.second) <= r.tol)
                return true;
        return false;
    };
    auto fisso = [&](const Pt& p) {
        for (const Pt& f : fissi)
            if (std::hypot(p.x - f.x, p.y - f.y) <= r.tol)
                return true;
        return false;
    };
    // The first matching kind wins: a fixed point on the outline is reported as TPM_Contorno, one
    // on the edge of an opening as TPM_PuntoFisso. The points keep the order of mesh.punti, on
    // which the indices in Quad depend.
    for (const Pt& p : mesh.punti) {
        uint8_t tipo = Umesh::TPM_Interno;
        if (r.SulContorno(p))
            tipo = Umesh::TPM_Contorno;
        else if (fisso(p))
            tipo = Umesh::TPM_PuntoFisso;
        else if (suLinea(p))
            tipo = Umesh::TPM_LineaInterna;
        else if (r.SuForo(p))
            tipo = Umesh::TPM_Foro;
        out.Punti.push_back({static_cast<float>(p.x), static_cast<float>(p.y), tipo});
    }
    // The checks before meshing were estimates; this one uses the real count, including the
    // elements added by a split.
    if (static_cast<double>(mesh.elementi.size()) > MaxElementi)
        throw EMeshError("La mesh supera il numero massimo di elementi");
    // A triangle is given as four indices, the fourth repeating the first.
    for (const auto& el : mesh.elementi)
        out.Quad.push_back({el[0], el[1], el[2], el.size() == 4 ? el[3] : el[0]});
    return out;
}

} // namespace vantor::Gestionepolconfori
