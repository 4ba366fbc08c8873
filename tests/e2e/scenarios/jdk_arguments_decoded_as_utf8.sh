# The Linux launcher reads its arguments as UTF-8 whatever the locale: under
# LC_ALL=C, where Java's own launcher makes each byte outside ASCII a
# U+FFFD, the typed characters reach main. Bytes that are not UTF-8 become
# what Java's decoder makes of them: one U+FFFD for each maximal ill-formed
# subpart (an overlong "/", a value past U+10FFFF, a sequence cut by "A"),
# and one for a surrogate's whole encoding.
HOST_ONLY=yes
RUNTIME=jdk
CLASSES=1
RUN_ENVIRONMENT=(LC_ALL=C)
INI=$'[Java Runtime Environment]\r\nMain Class=tarn.fixtures.ArgumentUnits\r\n[Class Path]\r\nClass Path=classes\r\n'
ARGS=(Grüße "€ 5" $'\xC0\xAF' $'\xF4\x90\x80\x80' $'\xE2\x82A' $'\xED\xA0\x80')
EXPECTED_STDOUT=$'class 0074 0061 0072 006e 002e 0066 0069 0078 0074 0075 0072 0065 0073 002e 0041 0072 0067 0075 006d 0065 006e 0074 0055 006e 0069 0074 0073\n'
EXPECTED_STDOUT+=$'argument 0047 0072 00fc 00df 0065\n'
EXPECTED_STDOUT+=$'argument 20ac 0020 0035\n'
EXPECTED_STDOUT+=$'argument fffd fffd\n'
EXPECTED_STDOUT+=$'argument fffd fffd fffd fffd\n'
EXPECTED_STDOUT+=$'argument fffd 0041\n'
EXPECTED_STDOUT+=$'argument fffd\n'
EXPECTED_STDOUT+=$'property none\n'
