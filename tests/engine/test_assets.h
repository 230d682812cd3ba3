#pragma once

#include "engine/platform/assets.h"
#include "engine/render/bitmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

/// A test with an asset folder of its own, empty to begin with.
class WithOwnAssets : public testing::Test {
protected:
    WithOwnAssets() {
        std::filesystem::create_directories(folder / "sprites");
        std::filesystem::create_directories(folder / "sound");
        engine::setAssetFolder(folder);
    }
    ~WithOwnAssets() override { std::filesystem::remove_all(folder); }

    /// Bakes a square sprite at one pixel a unit. `details` are the index's borders, tiling and pivot.
    void addSprite(const std::string& name, int size, const std::function<engine::Pixel(int x, int y)>& pixelAt,
                   const std::string& details = "0 0 0 0 0 0.5 0.5") const {
        engine::Bitmap bitmap(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                bitmap.row(y)[x] = pixelAt(x, y);
        }
        bitmap.save(folder / "sprites" / (name + ".png"));
        std::ofstream(folder / "sprites.tsv", std::ios::app)
            << name << '\t' << size << '\t' << size << "\t1\t" << details << '\n';
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quellmark-assets-" + std::to_string(getpid()));
};
