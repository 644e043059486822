// The second window, for trying out the dragging of piece pictures away from the main window: a U and
// an X in four colours each, the yellow one of each draggable with the left button. And a window of
// layout alone that nothing shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "toolkit/toolkit.h"

namespace tolvane {

class Form3 {
public:
    Form3();
    ~Form3();
    Form3(const Form3&) = delete;
    Form3& operator=(const Form3&) = delete;

    // Shows the window modeless. After its close box it comes back loaded from its design layout.
    void Show();
    tk::Form& form() { return *form_; }

    // Members 0 to 3 of each array: 0 the yellow piece, 1 its drag copy, 2 cyan, 3 pink.
    std::array<tk::Image*, 4> Image1{};  // U
    std::array<tk::Image*, 4> Image2{};  // X
    tk::Timer* Timer1 = nullptr;         // disabled, never enabled

    void Form_Load();
    void Image1_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image1_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image1_MouseUp(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image2_MouseDown(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image2_MouseMove(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Image2_MouseUp(int16_t index, int16_t button, int16_t shift, float x, float y);
    void Timer1_Timer();

private:
    void Build();
    void Down(std::array<tk::Image*, 4>& image, int16_t button, float x, float y);
    void Drag(std::array<tk::Image*, 4>& image, int16_t button, float x, float y);
    void Up(std::array<tk::Image*, 4>& image, int16_t button);

    std::unique_ptr<tk::Form> form_;
    bool loadedBefore_ = false;
    // Shared by both arrays: member 0's position minus the mouse position at the last press.
    float DragDX = 0;
    float DragDY = 0;
};

// Layout alone: a green cloth background, no controls, no code.
class Form4 {
public:
    Form4();
    ~Form4();
    tk::Form& form() { return *form_; }

private:
    std::unique_ptr<tk::Form> form_;
};

}  // namespace tolvane
