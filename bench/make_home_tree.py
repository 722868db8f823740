#!/usr/bin/env python3
"""Makes, once, the generated home folder that bench_wormhole walks: 1,000,000
empty regular files in 50,000 folders (the top folder included), with names
shaped like a real home's (photos, documents, source trees, caches, hidden
folders), so that the cache file compresses as a real one would.

    bench/make_home_tree.py DIR        (run it inside scripts/buildroot.sh, so
                                        that the benchmark sees the same DIR)

The same seed gives the same tree. Remove it with rm -rf DIR when done."""

import os
import random
import sys

FOLDERS = 50_000
FILES = 1_000_000

WORDS = """informe notas clase proyecto factura contrato presupuesto resumen acta
carta curriculum tesis capitulo borrador final revision copia viaje verano
familia boda cumple playa montana casa trabajo escuela facturas impuestos
banco recibo nomina seguro coche medico receta receta cuentas listado pedido
cliente proveedor agenda reunion minuta plan objetivos memoria anual trimestre
ventas compras inventario catalogo manual guia tutorial apuntes ejercicios
examen practica laboratorio datos resultados grafico tabla imagen foto
captura pantalla fondo logo icono musica cancion album disco grabacion video
pelicula serie episodio temporada clip fotos descargas documentos escritorio
plantillas publico modelos src lib include test tests docs assets static
config utils core common widgets models views controllers api server client
main index app module component helper parser lexer render engine cache""".split()

EXTENSIONS = [
    ("jpg", 18), ("png", 8), ("pdf", 7), ("txt", 5), ("js", 6), ("py", 4),
    ("cpp", 3), ("h", 3), ("json", 4), ("html", 2), ("css", 2), ("md", 2),
    ("docx", 2), ("xlsx", 1), ("odt", 1), ("ods", 1), ("mp3", 3), ("flac", 1),
    ("mp4", 1), ("mkv", 1), ("zip", 1), ("tar.gz", 1), ("svg", 2), ("xml", 2),
    ("ts", 2), ("d.ts", 1), ("go", 1), ("rs", 1), ("java", 1), ("o", 2),
    ("so", 1), ("log", 2), ("desktop", 1), ("ini", 1), ("conf", 1), ("", 2),
]
EXT_NAMES = [e for e, _ in EXTENSIONS]
EXT_WEIGHTS = [w for _, w in EXTENSIONS]


def folder_name(rng, serial, depth):
    r = rng.random()
    # Hidden folders gather at the top (.config, .cache, .local), as at home.
    if r < (0.35 if depth == 1 else 0.03):
        name = "." + rng.choice(WORDS)
    elif depth > 1 and r < 0.05:
        name = rng.choice(["node_modules", "build", "__pycache__", ".git", "dist"])
    elif r < 0.30:
        name = str(rng.randint(1990, 2025))
    elif r < 0.45:
        name = rng.choice(WORDS).capitalize() + " " + rng.choice(WORDS)
    else:
        name = rng.choice(WORDS)
    return f"{name}-{serial}" if rng.random() < 0.5 else f"{name}{serial}"


def file_name(rng, serial):
    ext = rng.choices(EXT_NAMES, EXT_WEIGHTS)[0]
    r = rng.random()
    if ext in ("jpg", "png") and r < 0.7:
        stem = "IMG_%04d%02d%02d_%06d" % (rng.randint(2005, 2025), rng.randint(1, 12),
                                          rng.randint(1, 28), rng.randint(0, 235959))
    elif r < 0.15:
        stem = "." + rng.choice(WORDS)
    elif r < 0.55:
        stem = "%s_%s_%d" % (rng.choice(WORDS), rng.choice(WORDS), rng.randint(1, 999))
    else:
        stem = rng.choice(WORDS).capitalize() + " " + rng.choice(WORDS) + " " + str(serial % 997)
    return f"{stem}.{ext}" if ext else f"{stem}_{serial}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    top = os.path.abspath(sys.argv[1])
    if os.path.exists(os.path.join(top, ".complete")):
        print(f"{top} is already made")
        return
    rng = random.Random(20250101)

    # A random tree of the shape of a home: each folder hangs below the
    # shallower of two earlier ones, and now and then below a recent one, so
    # that most lie five to eight deep and a few source trees go deeper.
    parents = [-1]
    depths = [0]
    for i in range(1, FOLDERS):
        if rng.random() < 0.2:
            parent = rng.randrange(max(0, i - 40), i)
        else:
            parent = min(rng.randrange(0, i), rng.randrange(0, i), key=lambda p: depths[p])
        parents.append(parent)
        depths.append(depths[parent] + 1)
    paths = [top]
    for i in range(1, FOLDERS):
        paths.append(os.path.join(paths[parents[i]], folder_name(rng, i, depths[i])))

    # Skewed files per folder: most hold a few, some hold hundreds.
    weights = [rng.lognormvariate(0, 1.3) for _ in range(FOLDERS)]
    scale = FILES / sum(weights)
    counts = [int(w * scale) for w in weights]
    for i in rng.sample(range(FOLDERS), FILES - sum(counts)):
        counts[i] += 1

    made = 0
    for i, path in enumerate(paths):
        os.makedirs(path, exist_ok=True)
        names = set()
        while len(names) < counts[i]:
            names.add(file_name(rng, made + len(names)))
        for name in names:
            with open(os.path.join(path, name), "wb"):
                pass
        made += counts[i]
        if i % 5000 == 0:
            print(f"{i} folders, {made} files", flush=True)
    open(os.path.join(top, ".complete"), "wb").close()
    print(f"{FOLDERS} folders, {made + 1} files in {top}")


if __name__ == "__main__":
    main()
